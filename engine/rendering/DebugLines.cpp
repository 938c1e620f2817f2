/*
 * Keeps a list of lines, each stamped with the game time at which it expires; the list is pruned
 * when Current reads it, not when lines are added.
 */
#include "engine/rendering/DebugLines.h"

#include "engine/core/Time.h"

namespace Engine
{
namespace
{
std::vector<DebugLines::Line> g_lines;
} // namespace

void DebugLines::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration)
{
    g_lines.push_back({from, to, color, Time::GameTime() + duration});
}

void DebugLines::DrawRay(const Vector3& from, const Vector3& direction, const Color& color, float duration)
{
    DrawLine(from, from + direction, color, duration);
}

const std::vector<DebugLines::Line>& DebugLines::Current()
{
    double now = Time::GameTime();
    // The strict comparison keeps a line of duration 0 while game time has not moved on.
    std::erase_if(g_lines, [now](const Line& line) { return line.until < now; });
    return g_lines;
}

void DebugLines::Clear()
{
    g_lines.clear();
}

} // namespace Engine
