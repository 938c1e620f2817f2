#pragma once

namespace Engine
{

class RectTransform;

/// The layout pass: elements report their sizes, children before parents (the horizontal input, then the
/// controllers' horizontal layout, then the vertical input and layout), and controllers set the rectangles,
/// parents before children, fitters before groups on one object. A change marks the layout root above it
/// (the topmost object of the chain of enabled layout groups over it); the UI system lays out the marked
/// roots once per frame, before drawing.
class LayoutRebuilder
{
public:
    /// Queues the layout root above rect for the next layout pass; ignored during a pass (what the pass
    /// changes is its own doing) and without a runtime.
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Lays out the subtree of root at once.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// The topmost object of the chain of enabled layout groups over rect (rect's own when there is none).
    static RectTransform& LayoutRoot(RectTransform& rect);
    /// True while a layout pass runs.
    static bool IsRebuildingLayout();
};

} // namespace Engine
