/*
 * Requests the type information of each UI component class in turn. The results are dropped: the
 * calls are made for the registration they cause. A class's own Describe, such as the ones of
 * Toggle and VerticalLayoutGroup, names its base and its fields.
 */
#include "engine/ui/UITypes.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/PlainTextLabel.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include "engine/reflection/TypeInfo.h"

namespace Engine
{

// A new component class needs its own call here to be registered with the rest. Shared bases are
// listed as well as the classes built on them, and come first: Selectable stands ahead of Toggle
// and Slider, and HorizontalOrVerticalLayoutGroup ahead of VerticalLayoutGroup.
void RegisterUITypes()
{
    TypeInfo::Of<RectTransform>();
    TypeInfo::Of<Graphic>();
    TypeInfo::Of<MaskableGraphic>();
    TypeInfo::Of<BaseMeshEffect>();
    TypeInfo::Of<Image>();
    TypeInfo::Of<RawImage>();
    TypeInfo::Of<RichTextLabel>();
    TypeInfo::Of<PlainTextLabel>();
    TypeInfo::Of<RectMask2D>();
    TypeInfo::Of<Selectable>();
    TypeInfo::Of<Button>();
    TypeInfo::Of<Toggle>();
    TypeInfo::Of<Slider>();
    TypeInfo::Of<Scrollbar>();
    TypeInfo::Of<ScrollRect>();
    TypeInfo::Of<InputField>();
    TypeInfo::Of<InputFieldCaret>();
    TypeInfo::Of<Canvas>();
    TypeInfo::Of<CanvasScaler>();
    TypeInfo::Of<CanvasGroup>();
    TypeInfo::Of<LayoutElement>();
    TypeInfo::Of<LayoutGroup>();
    TypeInfo::Of<HorizontalOrVerticalLayoutGroup>();
    TypeInfo::Of<HorizontalLayoutGroup>();
    TypeInfo::Of<VerticalLayoutGroup>();
    TypeInfo::Of<GridLayoutGroup>();
    TypeInfo::Of<ContentSizeFitter>();
    TypeInfo::Of<AspectRatioFitter>();
}

} // namespace Engine
