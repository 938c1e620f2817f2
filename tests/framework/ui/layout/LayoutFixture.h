#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"
#include "support/UiRects.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace UiTests
{

/// A cell as a grid lays it out: distances of the child's left and top edges from its group's left and top
/// edges, and its size.
struct Cell
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Cell& other) const
    {
        auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
        return near(left, other.left) && near(top, other.top) && near(width, other.width) &&
               near(height, other.height);
    }
    friend std::ostream& operator<<(std::ostream& os, const Cell& cell)
    {
        return os << "(left " << cell.left << ", top " << cell.top << ", " << cell.width << " x "
                  << cell.height << ")";
    }
};

/// Layout groups on a canvas: a group rectangle of a given size with children of given sizes.
class LayoutFixture : public Support::UiFixture
{
protected:
    using RectTransform = Engine::RectTransform;

    LayoutFixture()
    {
        canvas = Engine::SceneObject::Create("Canvas");
        canvas->ReplaceTransform<RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }

    /// A group of width x height at the canvas's corner with one child per size, named "C0", "C1"...; it
    /// replaces the group and the children of an earlier call.
    RectTransform* Group(float width, float height, const std::vector<Engine::Vector2>& childSizes)
    {
        children.clear();
        group = Support::PlaceRect("Group", canvas, 0, 0, width, height);
        for (std::size_t i = 0; i < childSizes.size(); ++i)
            children.push_back(Support::PlaceRect("C" + std::to_string(i), group->GetSceneObject(), 0, 0,
                                                  childSizes[i].x, childSizes[i].y));
        return group;
    }
    /// Runs the layout system over the group.
    void Rebuild() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*group); }
    /// Where child index sits in the group.
    Cell CellOf(std::size_t index) const
    {
        const RectTransform* child = children[index];
        Engine::Rect own = child->Rect();
        Engine::Vector3 at = child->LocalPosition();
        float bottom = own.y + at.y;
        return {own.x + at.x, group->Rect().height - (bottom + own.height), own.width, own.height};
    }

    Engine::SceneObject* canvas = nullptr;
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

} // namespace UiTests
