/*
 * Turns a chain of Bezier segments into a triangle mesh for a UI graphic. Redraw only marks the
 * graphic's vertices dirty; the mesh is built when ModifyMesh is called. It has SampleSpline fill
 * parallel lists of world positions and unit tangents, converts the positions to the rectangle's
 * own units, and joins each neighbouring pair by a quad, leaving some out for dashes and adding
 * caps. SampleSpline works in two stages: it measures all segments to find a common spacing, then
 * shifts the samples along their curves toward it.
 */
#include "framework/ui/splines/XBezierSpline.h"

#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/core/math/ZemuMath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI::Splines
{

namespace
{

// Tangents this short, as where an anchor lies on its point, become zero instead of being
// normalized; the line then has no width at that sample.
constexpr float MIN_TANGENT_LENGTH = 0.00001f;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

/// The quarter turn about the view axis: (x, y, z) becomes (-y, x, z).
Engine::Vector3 QuarterRotation(const Engine::Vector3& v)
{
    // Applied to a tangent it points to the left of the direction of travel: (1, 0, 0) becomes (0,
    // 1, 0).
    return {-v.y, v.x, v.z};
}

// Positive angles turn from x toward y, which DrawCap relies on to sweep its fan around the outer
// side of a line end.
Engine::Vector3 TurnAboutZ(const Engine::Vector3& v, float degrees)
{
    float c = std::cos(degrees * DEGREES_TO_RADIANS);
    float s = std::sin(degrees * DEGREES_TO_RADIANS);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Engine::Vector3 Curve(const Engine::Vector3 (&p)[4], float t)
{
    return Helpers::ZemuMath::BezierCubic(p[0], p[1], p[2], p[3], t);
}

} // namespace

void XBezierSpline::Describe(Engine::TypeBuilder<XBezierSpline>& type)
{
    using Engine::FieldAccess;
    type.Base<Engine::BaseMeshEffect>()
        .Requires<Engine::Image>()
        .Field("lineThickness", &XBezierSpline::lineThickness, {}, FieldAccess::Public)
        .Field("color", &XBezierSpline::color, {}, FieldAccess::Public)
        .Field("resolution", &XBezierSpline::resolution, {}, FieldAccess::Public)
        .Field("parameterizationCycles", &XBezierSpline::parameterizationCycles, {}, FieldAccess::Public)
        .Field("parameterizationStrength", &XBezierSpline::parameterizationStrength, {}, FieldAccess::Public)
        .Field("dashLine", &XBezierSpline::dashLine, {}, FieldAccess::Public)
        .Field("solidSegments", &XBezierSpline::solidSegments, {}, FieldAccess::Public)
        .Field("transparentSegments", &XBezierSpline::transparentSegments, {}, FieldAccess::Public)
        .Field("roundCaps", &XBezierSpline::roundCaps, {}, FieldAccess::Public)
        .Field("capVertices", &XBezierSpline::capVertices, {}, FieldAccess::Public)
        .Field("points", &XBezierSpline::points, {}, FieldAccess::Public);
}

void XBezierSpline::Redraw(bool force)
{
    (void)force;
    if (Engine::Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

// At t = 0 this is 3 * (p1 - p0) and at t = 1 it is 3 * (p3 - p2), so the line leaves and reaches
// its points along their anchors. The length is not 1; callers normalize it.
Engine::Vector3 XBezierSpline::BezierCubicFirstDerivative(const Engine::Vector3& p0,
                                                          const Engine::Vector3& p1,
                                                          const Engine::Vector3& p2,
                                                          const Engine::Vector3& p3, float t)
{
    float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

// Needs k + 1 to be a valid index. The control array is written only on success.
bool XBezierSpline::Segment(std::size_t k, Engine::Vector3 (&control)[4]) const
{
    const XBezierPoint* from = points[k].Get();
    const XBezierPoint* to = points[k + 1].Get();
    const XBezierAnchor* out = from ? from->rightAnchor.Get() : nullptr;
    const XBezierAnchor* in = to ? to->leftAnchor.Get() : nullptr;
    if (!out || !in)
        return false;
    control[0] = from->GetTransform()->Position();
    control[1] = out->GetTransform()->Position();
    control[2] = in->GetTransform()->Position();
    control[3] = to->GetTransform()->Position();
    return true;
}

void XBezierSpline::SampleSpline(const Engine::Canvas& canvas, std::vector<Engine::Vector3>& positions,
                                 std::vector<Engine::Vector3>& tangents) const
{
    positions.clear();
    tangents.clear();
    if (points.size() < 2)
        return;
    bool overlay = canvas.RenderMode() == Engine::CanvasRenderMode::ScreenSpaceOverlay;
    // Resolution counts samples per world unit. A length of 2.6 at resolution 8 gives 20.8,
    // rounded up to 21; on an overlay canvas the factor 0.01 makes a length of 455 give 36.4, so
    // 37.
    float resolutionScale = overlay ? SCREEN_SPACE_OVERLAY_RESOLUTION_MULTIPLIER : 1;
    struct Working
    {
        Engine::Vector3 control[4];
        std::vector<Engine::Vector3> samples;
    };
    std::vector<Working> segments;
    int total = 0;
    float totalLength = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
    {
        Working segment;
        if (!Segment(k, segment.control))
            continue;
        float length = 0;
        // 100 sample positions make 99 chords, whose summed length approximates the arc length.
        float step = 1.0f / (ARC_DISTANCE_SAMPLE_AMOUNT - 1);
        Engine::Vector3 previous = segment.control[0];
        float t = 0;
        for (int i = 1; i < ARC_DISTANCE_SAMPLE_AMOUNT; ++i)
        {
            t += step;
            Engine::Vector3 next = Curve(segment.control, t);
            length += Engine::Vector3::Distance(previous, next);
            previous = next;
        }
        int count = static_cast<int>(std::ceil(length * static_cast<float>(resolution) * resolutionScale));
        // A segment with any length gets both its ends, which also keeps the division by count - 1
        // below from being by zero.
        if (length > 0)
            count = std::max(count, 2);
        if (count < 2)
            continue;
        float sampleStep = 1.0f / static_cast<float>(count - 1);
        float sampleT = 0;
        for (int i = 0; i < count; ++i, sampleT += sampleStep)
            segment.samples.push_back(Curve(segment.control, sampleT));
        total += count;
        totalLength += length;
        segments.push_back(std::move(segment));
    }
    if (total < 2)
        return;
    // One spacing for the whole chain, so that long and short segments look equally dense. Lengths
    // 6 and 4 at resolution 2 give 12 + 8 samples and a spacing of 10 / 19, about 0.53.
    float spacing = totalLength / static_cast<float>(total - 1);
    float strength = (overlay ? SCREEN_SPACE_OVERLAY_PARAMETERIZATION_MULTIPLIER : 1) *
                     parameterizationStrength / static_cast<float>(total);
    for (Working& segment : segments)
    {
        std::vector<Engine::Vector3>& samples = segment.samples;
        std::size_t count = samples.size();
        std::vector<float> t(count);
        for (std::size_t j = 0; j < count; ++j)
            t[j] = static_cast<float>(j) / static_cast<float>(count - 1);
        for (int cycle = 1; cycle <= parameterizationCycles; ++cycle)
        {
            // Measured before the loop below moves the samples, so a whole cycle works from the
            // same state.
            std::vector<float> distances(count - 1);
            for (std::size_t j = 0; j + 1 < count; ++j)
                distances[j] = Engine::Vector3::Distance(samples[j + 1], samples[j]);
            float error = 0;
            for (std::size_t j = 0; j < count; ++j)
            {
                if (j > 0)
                {
                    // The error adds up along the segment: it tells how much farther along than
                    // evenly spaced this sample lies. Distances 0.7 and 0.5 with spacing 0.5 give
                    // 0.2 for both samples, and each t is pulled back by strength * 0.2. The first
                    // sample stays at t = 0.
                    error += distances[j - 1] - spacing;
                    t[j] -= strength * error;
                }
                samples[j] = Curve(segment.control, t[j]);
                // Results are written in the last cycle only, so parameterizationCycles must be at
                // least 1 for a line to appear.
                if (cycle != parameterizationCycles)
                    continue;
                const Engine::Vector3(&p)[4] = segment.control;
                Engine::Vector3 tangent = BezierCubicFirstDerivative(p[0], p[1], p[2], p[3], t[j]);
                positions.push_back(samples[j]);
                tangents.push_back(tangent.Magnitude() <= MIN_TANGENT_LENGTH ? Engine::Vector3{}
                                                                             : tangent.Normalized());
            }
        }
    }
}

// Vertices are not shared between triangles: each call adds one vertex and its own index, and
// three calls make a triangle. The index counter must start at 0 with empty lists to stay in step
// with them.
void XBezierSpline::AddVertex(const Engine::Vector3& position, std::vector<Engine::UIVertex>& uiVerts,
                              std::vector<int>& uiIndices, int& uiIndex) const
{
    Engine::UIVertex vertex;
    vertex.position = position;
    vertex.normal = {};
    vertex.tangent = {};
    vertex.color = Engine::Color32(color);
    uiVerts.push_back(vertex);
    uiIndices.push_back(uiIndex++);
}

void XBezierSpline::DrawCap(const Engine::Vector3& center, const Engine::Vector3& pointA,
                            std::vector<Engine::UIVertex>& uiVerts, std::vector<int>& uiIndices,
                            int& uiIndex) const
{
    // With capVertices at 3 the step is 45 degrees, and the five triangles turn through 225
    // degrees.
    float step = 180.0f / static_cast<float>(capVertices + 1);
    Engine::Vector3 r = pointA - center;
    for (int i = 0; i < capVertices + 2; ++i)
    {
        Engine::Vector3 turned = TurnAboutZ(r, step);
        AddVertex(center, uiVerts, uiIndices, uiIndex);
        AddVertex(center + r, uiVerts, uiIndices, uiIndex);
        AddVertex(center + turned, uiVerts, uiIndices, uiIndex);
        r = turned;
    }
}

void XBezierSpline::ModifyMesh(Engine::VertexHelper& helper)
{
    if (!IsActiveAndEnabled() || m_blockRedraw)
        return;
    auto* canvas = GetComponentInParent<Engine::Canvas>(true);
    auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform());
    auto* canvasRect = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->GetTransform()) : nullptr;
    if (!canvas || !own || !canvasRect)
        return;
    std::vector<Engine::UIVertex> uiVerts;
    std::vector<int> uiIndices;
    // Comes after the checks above, so an inactive spline or one without a canvas leaves the
    // incoming mesh alone. From here on an early return leaves it empty.
    helper.Clear();
    float scale = canvasRect->LocalScale().x;
    if (scale == 0)
        return;
    float invScale = 1 / scale;
    bool overlay = canvas->RenderMode() == Engine::CanvasRenderMode::ScreenSpaceOverlay;
    Engine::Rect r = Extensions::RectTransformExtensions::ToWorldSpaceRect(*own);
    Engine::Rect c = Extensions::RectTransformExtensions::ToWorldSpaceRect(*canvasRect);
    Engine::Vector2 offset = (r.Center() - c.Center()) * invScale;
    Engine::Vector2 pivotShift =
        Engine::Vector2{c.width * own->Pivot().x, c.height * own->Pivot().y} * invScale;
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector3> tangents;
    SampleSpline(*canvas, positions, tangents);
    // Converts world positions to canvas units relative to the rectangle. On an overlay canvas 800
    // wide in world units at scale 2, with pivot 0.5 and canvas and rectangle centres at x 400 and
    // 500, a point at 500 gives 250 - 50 - 200 = 0, the rectangle's centre.
    auto local = [&](const Engine::Vector3& p)
    {
        Engine::Vector3 point{p.x * invScale - offset.x, p.y * invScale - offset.y, 0};
        return overlay ? point - Engine::Vector3{pivotShift.x, pivotShift.y, 0} : point;
    };
    int solid = std::max(solidSegments, 1);
    int counter = 0;
    bool isSolid = true;
    int uiIndex = 0;
    float thickness = static_cast<float>(lineThickness);
    for (std::size_t i = 1; i < positions.size(); ++i)
    {
        if (dashLine)
        {
            // The counter is the place within the current run, starting at 1, and the caps below
            // depend on it. With 2 solid and 1 transparent, the pairs go solid, solid, skipped,
            // and repeat.
            int limit = isSolid ? solid : transparentSegments;
            if (counter == limit)
            {
                isSolid = !isSolid;
                counter = 1;
            }
            else
                ++counter;
            if (!isSolid)
                continue;
        }
        Engine::Vector3 a = local(positions[i - 1]);
        Engine::Vector3 b = local(positions[i]);
        // The offset goes to both sides, so the line is twice lineThickness wide, in canvas units.
        Engine::Vector3 na = QuarterRotation(tangents[i - 1] * thickness);
        Engine::Vector3 nb = QuarterRotation(tangents[i] * thickness);
        // Two triangles that share the diagonal from a - na to b + nb.
        for (const Engine::Vector3& corner : {a + na, a - na, b + nb, a - na, b + nb, b - nb})
            AddVertex(corner, uiVerts, uiIndices, uiIndex);
        if (!roundCaps)
            continue;
        // The start cap begins on the left side and the end cap on the right, because the fan
        // turns from x toward y and must sweep away from the line in both cases.
        if (dashLine ? counter == 1 : i == 1)
            DrawCap(a, a + na, uiVerts, uiIndices, uiIndex);
        // The last pair also gets a cap when it cuts a dash short.
        if ((dashLine && counter == solid) || i + 1 == positions.size())
            DrawCap(b, b - nb, uiVerts, uiIndices, uiIndex);
    }
    helper.AddUIVertexStream(uiVerts, uiIndices);
}

} // namespace Zemu::UI::Splines
