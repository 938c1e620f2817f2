#pragma once

namespace Engine
{

template <class T>
class TypeBuilder;

/// Insets from the four edges of a rectangle, in whole units (a layout's padding).
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    static void Describe(TypeBuilder<RectOffset>& type);
};

constexpr bool operator==(const RectOffset& a, const RectOffset& b)
{
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

} // namespace Engine
