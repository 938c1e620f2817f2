/*
 * Interpolates between two 2D points with a separate curve per axis, so x and y can advance at
 * different rates for the same t. Describe exposes the end points and the curves to reflection.
 */
#include "framework/services/curves/XInterpolationCurve2D.h"

#include "framework/services/curves/XFixedCurveAttribute.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Zemu::Curves
{

XInterpolationCurve2D::XInterpolationCurve2D(const Engine::Vector2& newFrom, const Engine::Vector2& newTo)
    : from(newFrom), to(newTo)
{
}

void XInterpolationCurve2D::Describe(Engine::TypeBuilder<XInterpolationCurve2D>& type)
{
    type.Field("from", &XInterpolationCurve2D::from, {}, Engine::FieldAccess::Public)
        .Field("to", &XInterpolationCurve2D::to, {}, Engine::FieldAccess::Public)
        .Field("_xCurve", &XInterpolationCurve2D::m_xCurve, {XFixedCurveAttribute(0, 1)})
        .Field("_yCurve", &XInterpolationCurve2D::m_yCurve, {XFixedCurveAttribute(0, 1)});
}

Engine::Vector2 XInterpolationCurve2D::Sample(float t)
{
    // The curve value is not clamped here: with from 10 and to 20, a value of 0.5 gives 15 and 1.2
    // gives 22.
    return {from.x + (to.x - from.x) * m_xCurve.Sample(t), from.y + (to.y - from.y) * m_yCurve.Sample(t)};
}

} // namespace Zemu::Curves
