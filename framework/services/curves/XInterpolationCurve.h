#pragma once

#include "framework/core/math/InterpolationType.h"
#include "framework/core/values/FloatRange.h"

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace Engine
{
template <class T>
class TypeBuilder;
}

namespace Zemu::Curves
{

/// A piecewise eased curve in the unit square: points from x = 0 to x = 1, each easing the segment that
/// starts at it. Sampling maps t through the curve, then from `from` (output 0) to `to` (output 1).
class XInterpolationCurve
{
public:
    /// A point of the curve, x and y each kept within 0..1, with the easing of the segment it starts.
    class CurvePoint
    {
    public:
        CurvePoint() = default;
        CurvePoint(float x, float y, InterpolationType interpolation);
        CurvePoint(const Engine::Vector2& position, InterpolationType interpolation);
        static void Describe(Engine::TypeBuilder<CurvePoint>& type);

        float X() const { return m_pos.x; }
        /// Clamped to 0..1.
        void SetX(float x);
        float Y() const { return m_pos.y; }
        /// Clamped to 0..1.
        void SetY(float y);
        const Engine::Vector2& Position() const { return m_pos; }
        /// Each component clamped to 0..1.
        void SetPosition(const Engine::Vector2& position);

        /// "(0.50, 0.80, Linear)".
        std::string ToString() const;
        /// Clamps a stored position.
        void OnAfterLoad() { SetPosition(m_pos); }

        /// The easing of the segment from this point to the next.
        InterpolationType interpolation = InterpolationType::Linear;

    private:
        Engine::Vector2 m_pos;
    };

    // Construction
    /// (0, 1, Linear).
    XInterpolationCurve();
    /// Points (0, 0, interpolation) and (1, 1, Linear).
    XInterpolationCurve(float from, float to, InterpolationType interpolation);
    XInterpolationCurve(float from, float to);
    explicit XInterpolationCurve(const FloatRange& range);
    XInterpolationCurve(const FloatRange& range, InterpolationType interpolation);
    /// A copy of curve; a null curve throws std::invalid_argument "curve".
    explicit XInterpolationCurve(const XInterpolationCurve* curve);
    XInterpolationCurve(const XInterpolationCurve&) = default;
    XInterpolationCurve& operator=(const XInterpolationCurve&) = default;
    virtual ~XInterpolationCurve() = default;
    static void Describe(Engine::TypeBuilder<XInterpolationCurve>& type);

    // Makers with the start point's easing; without arguments from 0 to 1
    static XInterpolationCurve Smooth(float from = 0, float to = 1);
    static XInterpolationCurve Smoother(float from = 0, float to = 1);
    static XInterpolationCurve Squared(float from = 0, float to = 1);
    static XInterpolationCurve InverseSquared(float from = 0, float to = 1);

    // Sampling
    /// from + Interpolate(t) * (to - from).
    virtual float Sample(float t);
    /// The curve's output at t clamped to 0..1; sorts the stored points by x first.
    float Interpolate(float t);

    // Points
    float StartY() const { return m_points.front().Y(); }
    /// Clamped to 0..1.
    void SetStartY(float y) { m_points.front().SetY(y); }
    float EndY() const { return m_points.back().Y(); }
    /// Clamped to 0..1.
    void SetEndY(float y) { m_points.back().SetY(y); }
    InterpolationType StartInterpolation() const { return m_points.front().interpolation; }
    void SetStartInterpolation(InterpolationType interpolation)
    {
        m_points.front().interpolation = interpolation;
    }
    int PointAmount() const { return static_cast<int>(m_points.size()); }
    /// Copies of all points in list order.
    std::vector<CurvePoint> GetPoints() const { return m_points; }
    std::vector<float> GetXValues() const;
    /// The inner point at index (1 .. count - 2), else null; a negative index throws std::out_of_range
    /// "index".
    CurvePoint* GetPoint(int index);
    /// The inner point whose x equals x exactly, else null.
    CurvePoint* GetPoint(float x);
    /// The list index of the first point whose x equals x exactly, or -1.
    int GetIndex(float x) const;
    /// The list index of that very point, or -1.
    int IndexOf(const CurvePoint* point) const;
    /// Adds a point (clamped) unless one with the same x exists, then sorts.
    bool TryAddPoint(float x, float y, InterpolationType interpolation);
    /// Removes an inner point; the start and end points stay (false). A negative index throws
    /// std::out_of_range "index".
    bool TryRemovePoint(int index);
    /// Removes the inner point whose x equals x exactly.
    bool TryRemovePoint(float x);
    /// Sorts the stored points by x ascending; points of equal x keep their order.
    void Sort();

    /// Gives a stored list of fewer than two points its missing start and end points.
    void OnAfterLoad();

    /// The value at curve output 0.
    float from = 0;
    /// The value at curve output 1.
    float to = 1;

private:
    std::vector<CurvePoint> m_points;
};

} // namespace Zemu::Curves
