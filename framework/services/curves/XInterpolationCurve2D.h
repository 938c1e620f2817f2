#pragma once

#include "framework/services/curves/XInterpolationCurve.h"

#include "engine/math/Vector2.h"

namespace Zemu::Curves
{

/// One curve per axis between two 2D vectors.
class XInterpolationCurve2D
{
public:
    XInterpolationCurve2D() = default;
    /// Both axis curves linear from 0 to 1.
    XInterpolationCurve2D(const Engine::Vector2& from, const Engine::Vector2& to);
    static void Describe(Engine::TypeBuilder<XInterpolationCurve2D>& type);

    const XInterpolationCurve& XCurve() const { return m_xCurve; }
    XInterpolationCurve& XCurve() { return m_xCurve; }
    const XInterpolationCurve& YCurve() const { return m_yCurve; }
    XInterpolationCurve& YCurve() { return m_yCurve; }

    /// Per component: from + (to - from) * the axis curve sampled at t.
    Engine::Vector2 Sample(float t);

    Engine::Vector2 from;
    Engine::Vector2 to;

private:
    XInterpolationCurve m_xCurve{0, 1, InterpolationType::Linear};
    XInterpolationCurve m_yCurve{0, 1, InterpolationType::Linear};
};

} // namespace Zemu::Curves
