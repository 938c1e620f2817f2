/*
 * Reads a rectangle's values once and registers them for reflection; the copy keeps no link to its
 * source and does not follow later changes.
 */
#include "framework/ui/layout/RectTransformData.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/RectTransform.h"

namespace Zemu::UI
{

// The offsets describe the same placement as the anchored position, size delta and pivot together.
// Changing one of these fields in the copy does not update the others, so they agree only as long
// as the snapshot is left as taken.
RectTransformData::RectTransformData(const Engine::RectTransform& rect)
    : anchorMin(rect.AnchorMin()), anchorMax(rect.AnchorMax()), offsetMin(rect.OffsetMin()),
      offsetMax(rect.OffsetMax()), anchoredPos(rect.AnchoredPosition()), sizeDelta(rect.SizeDelta()),
      pivot(rect.Pivot()), localRotation(rect.LocalRotation()), localScale(rect.LocalScale())
{
}

void RectTransformData::Describe(Engine::TypeBuilder<RectTransformData>& type)
{
    using Engine::FieldAccess;
    // The registered names are separate strings, so renaming a member does not rename its
    // reflected field.
    type.Field("anchorMin", &RectTransformData::anchorMin, {}, FieldAccess::Public)
        .Field("anchorMax", &RectTransformData::anchorMax, {}, FieldAccess::Public)
        .Field("offsetMin", &RectTransformData::offsetMin, {}, FieldAccess::Public)
        .Field("offsetMax", &RectTransformData::offsetMax, {}, FieldAccess::Public)
        .Field("anchoredPos", &RectTransformData::anchoredPos, {}, FieldAccess::Public)
        .Field("sizeDelta", &RectTransformData::sizeDelta, {}, FieldAccess::Public)
        .Field("pivot", &RectTransformData::pivot, {}, FieldAccess::Public)
        .Field("localRotation", &RectTransformData::localRotation, {}, FieldAccess::Public)
        .Field("localScale", &RectTransformData::localScale, {}, FieldAccess::Public);
}

} // namespace Zemu::UI
