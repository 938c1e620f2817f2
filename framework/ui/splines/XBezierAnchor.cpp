/*
 * Describes an anchor as a Behaviour with a single field of its own, open to public access.
 */
#include "framework/ui/splines/XBezierAnchor.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::UI::Splines
{

void XBezierAnchor::Describe(Engine::TypeBuilder<XBezierAnchor>& type)
{
    type.Base<Engine::Behaviour>().Field("isLeft", &XBezierAnchor::isLeft, {}, Engine::FieldAccess::Public);
}

} // namespace Zemu::UI::Splines
