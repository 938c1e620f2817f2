/*
 * Describes a point as a Behaviour with two public anchor references, which XBezierSpline reads to
 * shape the segments on either side.
 */
#include "framework/ui/splines/XBezierPoint.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::UI::Splines
{

void XBezierPoint::Describe(Engine::TypeBuilder<XBezierPoint>& type)
{
    using Engine::FieldAccess;
    type.Base<Engine::Behaviour>()
        .Field("leftAnchor", &XBezierPoint::leftAnchor, {}, FieldAccess::Public)
        .Field("rightAnchor", &XBezierPoint::rightAnchor, {}, FieldAccess::Public);
}

} // namespace Zemu::UI::Splines
