/*
 * Does the per-axis interpolation for 3D points: one t goes to three independent curves, and each
 * result scales the distance between the end points on its axis. The end points are read anew at
 * each call, so moving them affects the next sample.
 */
#include "framework/services/curves/XInterpolationCurve3D.h"

#include "framework/services/curves/XFixedCurveAttribute.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Zemu::Curves
{

XInterpolationCurve3D::XInterpolationCurve3D(const Engine::Vector3& newFrom, const Engine::Vector3& newTo)
    : from(newFrom), to(newTo)
{
}

void XInterpolationCurve3D::Describe(Engine::TypeBuilder<XInterpolationCurve3D>& type)
{
    type.Field("from", &XInterpolationCurve3D::from, {}, Engine::FieldAccess::Public)
        .Field("to", &XInterpolationCurve3D::to, {}, Engine::FieldAccess::Public)
        .Field("_xCurve", &XInterpolationCurve3D::m_xCurve, {XFixedCurveAttribute(0, 1)})
        .Field("_yCurve", &XInterpolationCurve3D::m_yCurve, {XFixedCurveAttribute(0, 1)})
        .Field("_zCurve", &XInterpolationCurve3D::m_zCurve, {XFixedCurveAttribute(0, 1)});
}

Engine::Vector3 XInterpolationCurve3D::Sample(float t)
{
    // A descending range needs no special case: from.z 4, to.z 0 and a curve value of 0.25 give 3.
    return {from.x + (to.x - from.x) * m_xCurve.Sample(t), from.y + (to.y - from.y) * m_yCurve.Sample(t),
            from.z + (to.z - from.z) * m_zCurve.Sample(t)};
}

} // namespace Zemu::Curves
