/*
 * Maps t to a value along a list of eased points and edits that list. Sample scales the output of
 * Interpolate, which sorts the points, finds the segment around t and eases between its two ends.
 * Editing by index or by x leaves the first and last list entries in place, and points keep
 * themselves inside the unit square through their setters. Loading fills up a list that is too
 * short, since the start and end accessors need a non-empty one.
 */
#include "framework/services/curves/XInterpolationCurve.h"

#include "framework/core/extensions/IListExtensions.h"
#include "framework/core/math/ZemuMath.h"

#include "engine/base/EnumInfo.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Zemu::Curves
{

using Engine::Mathf;
using Engine::Vector2;
using Helpers::ZemuMath;

// CurvePoint

XInterpolationCurve::CurvePoint::CurvePoint(float x, float y, InterpolationType newInterpolation)
    : CurvePoint(Vector2(x, y), newInterpolation)
{
}

XInterpolationCurve::CurvePoint::CurvePoint(const Vector2& position, InterpolationType newInterpolation)
    : interpolation(newInterpolation)
{
    SetPosition(position);
}

void XInterpolationCurve::CurvePoint::Describe(Engine::TypeBuilder<CurvePoint>& type)
{
    type.Field("_pos", &CurvePoint::m_pos)
        .Field("interpolation", &CurvePoint::interpolation, {}, Engine::FieldAccess::Public);
}

void XInterpolationCurve::CurvePoint::SetX(float x)
{
    m_pos.x = Mathf::Clamp01(x);
}

void XInterpolationCurve::CurvePoint::SetY(float y)
{
    m_pos.y = Mathf::Clamp01(y);
}

// OnAfterLoad passes m_pos itself as position. That works because each setter writes only its own
// component, so y is still unchanged when it is read.
void XInterpolationCurve::CurvePoint::SetPosition(const Vector2& position)
{
    SetX(position.x);
    SetY(position.y);
}

std::string XInterpolationCurve::CurvePoint::ToString() const
{
    return Engine::Format("({0:0.00}, {1:0.00}, {2})", m_pos.x, m_pos.y,
                          Engine::EnumInfo::ToString(interpolation));
}

// Construction

XInterpolationCurve::XInterpolationCurve() : XInterpolationCurve(0, 1, InterpolationType::Linear) {}

// With both points in place the last one starts no segment, so its easing has no effect until it
// is moved below x = 1.
XInterpolationCurve::XInterpolationCurve(float newFrom, float newTo, InterpolationType interpolation)
    : from(newFrom),
      to(newTo), m_points{CurvePoint(0, 0, interpolation), CurvePoint(1, 1, InterpolationType::Linear)}
{
}

XInterpolationCurve::XInterpolationCurve(float newFrom, float newTo)
    : XInterpolationCurve(newFrom, newTo, InterpolationType::Linear)
{
}

XInterpolationCurve::XInterpolationCurve(const FloatRange& range)
    : XInterpolationCurve(range.Min(), range.Max(), InterpolationType::Linear)
{
}

XInterpolationCurve::XInterpolationCurve(const FloatRange& range, InterpolationType interpolation)
    : XInterpolationCurve(range.Min(), range.Max(), interpolation)
{
}

XInterpolationCurve::XInterpolationCurve(const XInterpolationCurve* curve)
{
    if (!curve)
        throw std::invalid_argument("curve");
    *this = *curve;
}

void XInterpolationCurve::Describe(Engine::TypeBuilder<XInterpolationCurve>& type)
{
    type.Field("from", &XInterpolationCurve::from, {}, Engine::FieldAccess::Public)
        .Field("to", &XInterpolationCurve::to, {}, Engine::FieldAccess::Public)
        .Field("_points", &XInterpolationCurve::m_points);
}

XInterpolationCurve XInterpolationCurve::Smooth(float newFrom, float newTo)
{
    return XInterpolationCurve(newFrom, newTo, InterpolationType::Smooth);
}

XInterpolationCurve XInterpolationCurve::Smoother(float newFrom, float newTo)
{
    return XInterpolationCurve(newFrom, newTo, InterpolationType::Smoother);
}

XInterpolationCurve XInterpolationCurve::Squared(float newFrom, float newTo)
{
    return XInterpolationCurve(newFrom, newTo, InterpolationType::Squared);
}

XInterpolationCurve XInterpolationCurve::InverseSquared(float newFrom, float newTo)
{
    return XInterpolationCurve(newFrom, newTo, InterpolationType::InverseSquared);
}

// Sampling

float XInterpolationCurve::Sample(float t)
{
    return from + Interpolate(t) * (to - from);
}

// Example with linear points (0, 0), (0.5, 0.8), (1, 1): t = 0.75 lies halfway between the last
// two, so the result is 0.9.
float XInterpolationCurve::Interpolate(float t)
{
    t = Mathf::Clamp01(t);
    // A caller may have moved a point through the pointer from GetPoint, so the order has to be
    // restored before the search.
    Sort();
    // Of several points with the same x only the first takes part.
    std::vector<const CurvePoint*> taking;
    // In sorted order equal x values are neighbours, so comparing with the last kept point is
    // enough.
    for (const CurvePoint& point : m_points)
        if (taking.empty() || taking.back()->X() != point.X())
            taking.push_back(&point);

    // Before the first point (a stored curve without a start point) the curve starts at the origin.
    static const CurvePoint ORIGIN(0, 0, InterpolationType::Linear);
    const CurvePoint* start = &ORIGIN;
    std::size_t next = 0;
    // Afterwards start is the last point at or before t, and next is the first one beyond it.
    while (next < taking.size() && taking[next]->X() <= t)
        start = taking[next++];
    // This also keeps the division below from a zero width: past this line start lies before t,
    // and the end lies at or after it.
    if (start->X() == t)
        return start->Y();
    // Behind the last point the curve runs on to (1, 1). With a last linear point (0.8, 0.5), t =
    // 0.9 gives 0.75.
    Vector2 end = next < taking.size() ? taking[next]->Position() : Vector2(1, 1);
    return ZemuMath::Lerp(start->Y(), end.y, (t - start->X()) / (end.x - start->X()), start->interpolation);
}

// Points

std::vector<float> XInterpolationCurve::GetXValues() const
{
    std::vector<float> xValues;
    xValues.reserve(m_points.size());
    for (const CurvePoint& point : m_points)
        xValues.push_back(point.X());
    return xValues;
}

// The pointer goes into the stored list: adding or removing points can invalidate it, and a sort
// can put another point in its place.
XInterpolationCurve::CurvePoint* XInterpolationCurve::GetPoint(int index)
{
    if (index < 0)
        throw std::out_of_range("index");
    if (index == 0 || index >= PointAmount() - 1)
        return nullptr;
    return &m_points[static_cast<std::size_t>(index)];
}

XInterpolationCurve::CurvePoint* XInterpolationCurve::GetPoint(float x)
{
    int index = GetIndex(x);
    return index < 0 ? nullptr : GetPoint(index);
}

int XInterpolationCurve::GetIndex(float x) const
{
    return Extensions::IListExtensions::IndexOfFirst(m_points,
                                                     [x](const CurvePoint& point) { return point.X() == x; });
}

int XInterpolationCurve::IndexOf(const CurvePoint* point) const
{
    // Compares addresses, not values, so a copy taken from GetPoints is not found.
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (&m_points[i] == point)
            return static_cast<int>(i);
    return -1;
}

bool XInterpolationCurve::TryAddPoint(float x, float y, InterpolationType interpolation)
{
    CurvePoint point(x, y, interpolation);
    // Tests the clamped x: 1.3 becomes 1 and is refused when a point at 1 exists.
    if (GetIndex(point.X()) >= 0)
        return false;
    // Goes in at index 1, or at 0 when the list is empty; the sort then moves it to its place.
    m_points.insert(m_points.begin() + std::min<std::ptrdiff_t>(1, std::ssize(m_points)), point);
    Sort();
    return true;
}

bool XInterpolationCurve::TryRemovePoint(int index)
{
    if (index < 0)
        throw std::out_of_range("index");
    if (index == 0 || index >= PointAmount() - 1)
        return false;
    m_points.erase(m_points.begin() + index);
    return true;
}

bool XInterpolationCurve::TryRemovePoint(float x)
{
    int index = GetIndex(x);
    // The first test keeps the -1 of a failed search from reaching the overload that throws on
    // negative indices.
    return index >= 0 && TryRemovePoint(index);
}

void XInterpolationCurve::Sort()
{
    // The sort must be stable, because Interpolate uses the first of several points with equal x.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.X() < b.X(); });
}

void XInterpolationCurve::OnAfterLoad()
{
    // An empty list passes through both steps and ends as (0, 0), (1, 1); a single stored point is
    // kept and gets (1, 1) behind it.
    if (m_points.empty())
        m_points.emplace_back(0, 0, InterpolationType::Linear);
    if (m_points.size() == 1)
        m_points.emplace_back(1, 1, InterpolationType::Linear);
}

} // namespace Zemu::Curves
