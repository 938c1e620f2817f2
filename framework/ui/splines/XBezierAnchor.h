#pragma once

#include "engine/core/Behaviour.h"

namespace Zemu::UI::Splines
{

/// A tangent handle of a spline point; only its position counts.
class XBezierAnchor : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XBezierAnchor>& type);

    /// A marker the line does not read.
    bool isLeft = true;
};

} // namespace Zemu::UI::Splines
