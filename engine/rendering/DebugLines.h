#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine
{

/// Timed lines drawn over the scene for developers; nothing in the game depends on them. Process-wide.
class DebugLines
{
public:
    struct Line
    {
        Vector3 from;
        Vector3 to;
        Color color;
        /// Game time after which the line is gone; a line of duration 0 lasts one frame.
        double until;
    };

    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration = 0);
    static void DrawRay(const Vector3& from, const Vector3& direction, const Color& color,
                        float duration = 0);
    /// The lines that still show, dropping those whose time has passed.
    static const std::vector<Line>& Current();
    static void Clear();
};

} // namespace Engine
