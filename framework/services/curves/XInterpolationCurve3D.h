#pragma once

#include "framework/services/curves/XInterpolationCurve.h"

#include "engine/math/Vector3.h"

namespace Zemu::Curves
{

/// One curve per axis between two 3D vectors.
class XInterpolationCurve3D
{
public:
    XInterpolationCurve3D() = default;
    /// All three axis curves linear from 0 to 1.
    XInterpolationCurve3D(const Engine::Vector3& from, const Engine::Vector3& to);
    static void Describe(Engine::TypeBuilder<XInterpolationCurve3D>& type);

    const XInterpolationCurve& XCurve() const { return m_xCurve; }
    XInterpolationCurve& XCurve() { return m_xCurve; }
    const XInterpolationCurve& YCurve() const { return m_yCurve; }
    XInterpolationCurve& YCurve() { return m_yCurve; }
    const XInterpolationCurve& ZCurve() const { return m_zCurve; }
    XInterpolationCurve& ZCurve() { return m_zCurve; }

    /// Per component: from + (to - from) * the axis curve sampled at t.
    Engine::Vector3 Sample(float t);

    Engine::Vector3 from;
    Engine::Vector3 to;

private:
    XInterpolationCurve m_xCurve{0, 1, InterpolationType::Linear};
    XInterpolationCurve m_yCurve{0, 1, InterpolationType::Linear};
    XInterpolationCurve m_zCurve{0, 1, InterpolationType::Linear};
};

} // namespace Zemu::Curves
