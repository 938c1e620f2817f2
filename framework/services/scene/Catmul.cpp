/*
 * Turns four control points into samples of a Catmull-Rom curve with the non-uniform knot
 * construction. Sample copies the points, spaces the knots by distance, then evaluates nested
 * interpolations at even parameter steps. It runs on every update, so the samples follow moving
 * points.
 */
#include "framework/services/scene/Catmul.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <array>
#include <cmath>

namespace Zemu
{

using Engine::Vector2;

void Catmul::Describe(Engine::TypeBuilder<Catmul>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::Behaviour>()
        .Field("points", &Catmul::points, {}, open)
        .Field("amountOfPoints", &Catmul::amountOfPoints, {}, open)
        .Field("alpha", &Catmul::alpha, {}, open);
}

void Catmul::Sample()
{
    // Cleared before the checks, so every early return leaves an empty list instead of stale
    // samples.
    newPoints.clear();
    if (points.size() < 4)
        return;
    std::array<Vector2, 4> p;
    for (std::size_t i = 0; i < p.size(); ++i)
    {
        Engine::Transform* point = points[i].Get();
        if (!point)
            return;
        p[i] = Vector2(point->Position().x, point->Position().y);
    }
    // Each knot lies distance^alpha past the one before. Points 4 apart with alpha 0.5 give knots
    // 0, 2, 4 and 6; four steps then sample t = 2, 2.5, 3 and 3.5.
    auto knot = [this](float previous, const Vector2& a, const Vector2& b)
    { return previous + Engine::Mathf::Pow(Vector2::Distance(a, b), alpha); };
    const float t0 = 0;
    const float t1 = knot(t0, p[0], p[1]);
    const float t2 = knot(t1, p[1], p[2]);
    const float t3 = knot(t2, p[2], p[3]);
    const float step = (t2 - t1) / amountOfPoints;
    // Coinciding knots would divide by zero, and a step that is not positive would never end.
    if (!(t1 > t0 && t2 > t1 && t3 > t2 && step > 0 && std::isfinite(step)))
        return;
    // Counted steps, so that rounding cannot add a sample at the segment's end.
    for (int i = 0;; ++i)
    {
        const float t = t1 + static_cast<float>(i) * step;
        if (!(t < t2))
            break;
        // At t = t1 all levels reduce to p[1], the first sample; p[2] is approached but excluded.
        Vector2 a1 = ((t1 - t) * p[0] + (t - t0) * p[1]) / (t1 - t0);
        Vector2 a2 = ((t2 - t) * p[1] + (t - t1) * p[2]) / (t2 - t1);
        Vector2 a3 = ((t3 - t) * p[2] + (t - t2) * p[3]) / (t3 - t2);
        Vector2 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
        Vector2 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
        newPoints.push_back(((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1));
    }
}

} // namespace Zemu
