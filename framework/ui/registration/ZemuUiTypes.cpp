/*
 * Touches the type information of the framework UI's components and assets, one call per type, in
 * one flat list. The calls pass nothing to each other and their results are dropped; asking for
 * the information is the whole effect. A new kind that scene files should name needs both its
 * header above and a line in the list, since the template argument has to be declared here. The
 * namespaces in the list do not always follow the header folders, so take the qualified name from
 * the type's own header.
 */
#include "framework/ui/registration/ZemuUiTypes.h"

#include "framework/ui/animation/AnimatedText.h"
#include "framework/ui/animation/CircularLoadingAnimation.h"
#include "framework/ui/animation/MultiDigitDisplay.h"
#include "framework/ui/animation/UIAnimationController.h"
#include "framework/ui/animation/UIAnimationControllerAutomation.h"
#include "framework/ui/animation/XFade.h"
#include "framework/ui/animator/AnimatorBool.h"
#include "framework/ui/animator/AnimatorFloat.h"
#include "framework/ui/animator/AnimatorInt.h"
#include "framework/ui/animator/AnimatorLayerWeight.h"
#include "framework/ui/animator/AnimatorTrigger.h"
#include "framework/ui/animator/AnimatorVariableReference.h"
#include "framework/ui/colors/ColorLibrary.h"
#include "framework/ui/colors/IndexedColor_Graphic.h"
#include "framework/ui/colors/IndexedColor_Selectable.h"
#include "framework/ui/colors/IndexedColor_XButton.h"
#include "framework/ui/controls/ScrollList.h"
#include "framework/ui/controls/ScrollListEntry.h"
#include "framework/ui/controls/SelectionGrid.h"
#include "framework/ui/colors/ColorableApplier.h"
#include "framework/ui/colors/ColorableGraphic.h"
#include "framework/ui/controls/XButton.h"
#include "framework/ui/controls/XButtonHold.h"
#include "framework/ui/controls/XFeedbackInputField.h"
#include "framework/ui/controls/XPagination.h"
#include "framework/ui/controls/XScrollbar.h"
#include "framework/ui/controls/XSlider.h"
#include "framework/ui/controls/XToggleGroup.h"
#include "framework/ui/effects/GenerateAngledRectTexture.h"
#include "framework/ui/effects/GradientEffect.h"
#include "framework/ui/layout/CanvasAspectMatcher.h"
#include "framework/ui/layout/ChildSizeFitter.h"
#include "framework/ui/layout/LargestChildFitter.h"
#include "framework/ui/layout/MonitoredRectTransform.h"
#include "framework/ui/layout/ParentLayoutNotifier.h"
#include "framework/ui/layout/RawImageAspectFitter.h"
#include "framework/ui/layout/RectTransformData.h"
#include "framework/ui/layout/RectTransformPropertySetter.h"
#include "framework/ui/layout/SizeDeltaMatcher.h"
#include "framework/ui/layout/XDynamicGrid.h"
#include "framework/ui/layout/XFixedGrid.h"
#include "framework/ui/layout/XGridLayout.h"
#include "framework/ui/layout/XRelativeLayout.h"
#include "framework/ui/splines/XBezierAnchor.h"
#include "framework/ui/splines/XBezierPoint.h"
#include "framework/ui/splines/XBezierSpline.h"
#include "framework/ui/effects/XDropShadow.h"
#include "framework/ui/layout/SizeDeltaScaler.h"

#include "engine/reflection/TypeInfo.h"

namespace Zemu
{

void RegisterZemuUiTypes()
{
    // Names are looked up from inside Zemu, so UI::Animation here means Zemu::UI::Animation.
    Engine::TypeInfo::Of<UI::Animation::AnimatedText>();
    Engine::TypeInfo::Of<UI::Animation::CircularLoadingAnimation>();
    Engine::TypeInfo::Of<UI::Animation::MultiDigitDisplay>();
    Engine::TypeInfo::Of<UI::Animation::UIAnimationController>();
    Engine::TypeInfo::Of<UI::Animation::UIAnimationControllerAutomation>();
    Engine::TypeInfo::Of<UI::Animation::XFade>();
    // The types from the animator folder sit in a separate Animation namespace directly under
    // Zemu, not in the UI::Animation used above; the two are easy to mix up when adding a line.
    Engine::TypeInfo::Of<Animation::AnimatorBool>();
    Engine::TypeInfo::Of<Animation::AnimatorFloat>();
    Engine::TypeInfo::Of<Animation::AnimatorInt>();
    Engine::TypeInfo::Of<Animation::AnimatorLayerWeight>();
    Engine::TypeInfo::Of<Animation::AnimatorTrigger>();
    Engine::TypeInfo::Of<Animation::AnimatorVariableReference>();
    // The color library and the indexed colors use the Colors namespace, whereas the two colorable
    // types from the same folder are in UI.
    Engine::TypeInfo::Of<Colors::ColorLibrary>();
    Engine::TypeInfo::Of<Colors::IndexedColor_Graphic>();
    Engine::TypeInfo::Of<Colors::IndexedColor_Selectable>();
    Engine::TypeInfo::Of<Colors::IndexedColor_XButton>();
    Engine::TypeInfo::Of<UI::ColorableApplier>();
    Engine::TypeInfo::Of<UI::ColorableGraphic>();
    Engine::TypeInfo::Of<UI::GenerateAngledRectTexture>();
    Engine::TypeInfo::Of<UI::GradientEffect>();
    // These come from the layout folder but belong to UI itself; only the group starting at
    // ParentLayoutNotifier is in UI::Layout.
    Engine::TypeInfo::Of<UI::CanvasAspectMatcher>();
    Engine::TypeInfo::Of<UI::ChildSizeFitter>();
    Engine::TypeInfo::Of<UI::LargestChildFitter>();
    Engine::TypeInfo::Of<UI::MonitoredRectTransform>();
    Engine::TypeInfo::Of<UI::RawImageAspectFitter>();
    Engine::TypeInfo::Of<UI::RectTransformData>();
    Engine::TypeInfo::Of<UI::RectTransformPropertySetter>();
    Engine::TypeInfo::Of<UI::SizeDeltaMatcher>();
    Engine::TypeInfo::Of<UI::Layout::ParentLayoutNotifier>();
    Engine::TypeInfo::Of<UI::Layout::XDynamicGrid>();
    Engine::TypeInfo::Of<UI::Layout::XFixedGrid>();
    Engine::TypeInfo::Of<UI::Layout::XGridLayout>();
    // Its description names ImmediateLayoutGroup as base, and that base has no line of its own in
    // this list.
    Engine::TypeInfo::Of<UI::Layout::XRelativeLayout>();
    // Anchor, point and spline belong together: a spline holds references to points and a point to
    // its two anchors, so a scene with a working spline names all three.
    Engine::TypeInfo::Of<UI::Splines::XBezierAnchor>();
    Engine::TypeInfo::Of<UI::Splines::XBezierPoint>();
    Engine::TypeInfo::Of<UI::Splines::XBezierSpline>();
    // Another layout folder type that lives in UI, apart from its neighbours above.
    Engine::TypeInfo::Of<UI::SizeDeltaScaler>();
    Engine::TypeInfo::Of<UI::XDropShadow>();
    // The controls are all directly in UI, with no namespace for their folder.
    Engine::TypeInfo::Of<UI::XButton>();
    Engine::TypeInfo::Of<UI::XButtonHold>();
    Engine::TypeInfo::Of<UI::ScrollList>();
    Engine::TypeInfo::Of<UI::ScrollListEntry>();
    Engine::TypeInfo::Of<UI::SelectionGrid>();
    Engine::TypeInfo::Of<UI::XFeedbackInputField>();
    Engine::TypeInfo::Of<UI::XPagination>();
    Engine::TypeInfo::Of<UI::XScrollbar>();
    Engine::TypeInfo::Of<UI::XSlider>();
    Engine::TypeInfo::Of<UI::XToggleGroup>();
}

} // namespace Zemu
