#pragma once

#include "framework/ui/splines/XBezierAnchor.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Zemu::UI::Splines
{

/// A point a spline passes through, with its tangent handles toward the previous and the next point.
class XBezierPoint : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XBezierPoint>& type);

    Engine::Ref<XBezierAnchor> leftAnchor;
    Engine::Ref<XBezierAnchor> rightAnchor;
};

} // namespace Zemu::UI::Splines
