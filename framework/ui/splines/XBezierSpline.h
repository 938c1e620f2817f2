#pragma once

#include "framework/ui/splines/XBezierPoint.h"

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace Engine
{
class Canvas;
}

namespace Zemu::UI::Splines
{

/// Replaces its graphic's mesh by a thick line along a chain of cubic Bezier segments between its points
/// (point k, its right anchor, point k + 1's left anchor, point k + 1), sampled at nearly even distances,
/// solid or dashed, with round caps if asked. The line follows the points only when the mesh is rebuilt
/// (Redraw). Missing points and anchors are skipped, and a canvas at zero scale draws nothing.
class XBezierSpline : public Engine::BaseMeshEffect
{
public:
    static constexpr int ARC_DISTANCE_SAMPLE_AMOUNT = 100;
    static constexpr float SCREEN_SPACE_OVERLAY_RESOLUTION_MULTIPLIER = 0.01f;
    static constexpr float SCREEN_SPACE_OVERLAY_PARAMETERIZATION_MULTIPLIER = 0.05f;

    static void Describe(Engine::TypeBuilder<XBezierSpline>& type);

    /// Asks the UI system to rebuild the mesh.
    void Redraw(bool force = false);
    void ModifyMesh(Engine::VertexHelper& helper) override;
    /// The samples of the chain in world space and the unit tangents at them (empty with fewer than 2
    /// points).
    void SampleSpline(const Engine::Canvas& canvas, std::vector<Engine::Vector3>& positions,
                      std::vector<Engine::Vector3>& tangents) const;
    /// Appends a fan of capVertices + 2 triangles turning from pointA around center.
    void DrawCap(const Engine::Vector3& center, const Engine::Vector3& pointA,
                 std::vector<Engine::UIVertex>& uiVerts, std::vector<int>& uiIndices, int& uiIndex) const;
    static Engine::Vector3 BezierCubicFirstDerivative(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                                      const Engine::Vector3& p2, const Engine::Vector3& p3,
                                                      float t);

    int lineThickness = 5;
    Engine::Color color{0.5f, 0.5f, 0.5f, 1};
    int resolution = 8;
    int parameterizationCycles = 4;
    float parameterizationStrength = 2;
    bool dashLine = false;
    int solidSegments = 2;
    int transparentSegments = 1;
    bool roundCaps = false;
    int capVertices = 3;
    std::vector<Engine::Ref<XBezierPoint>> points;

private:
    /// Segment k's four control points; false when a point or anchor is missing.
    bool Segment(std::size_t k, Engine::Vector3 (&control)[4]) const;
    /// Appends a vertex at position to the lists.
    void AddVertex(const Engine::Vector3& position, std::vector<Engine::UIVertex>& uiVerts,
                   std::vector<int>& uiIndices, int& uiIndex) const;

    bool m_blockRedraw = false;
};

} // namespace Zemu::UI::Splines
