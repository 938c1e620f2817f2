#pragma once

#include "framework/ui/layout/ImmediateLayoutGroup.h"

#include "engine/base/EnumInfo.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Zemu::UI::Layout
{

/// Places its active children in a fixed grid of columns and rows that divides its own rectangle (less the
/// spacing), filled from a start corner along rows or columns; children beyond the cells go on in further
/// lines outside the rectangle. Padding and child alignment are not used.
class XFixedGrid : public ImmediateLayoutGroup
{
public:
    enum class Corner : std::int32_t
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    enum class Direction : std::int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    static void Describe(Engine::TypeBuilder<XFixedGrid>& type);

    // Settings (each setter lays out at once)
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner);
    int ColumnAmount() const { return m_columnAmount; }
    /// Values below 1 are stored as 1.
    void SetColumnAmount(int amount);
    int RowAmount() const { return m_rowAmount; }
    /// Values below 1 are stored as 1.
    void SetRowAmount(int amount);
    const Engine::Vector2& PixelSpacing() const { return m_pixelSpacing; }
    void SetPixelSpacing(const Engine::Vector2& spacing);
    Direction FillDirection() const { return m_fillDirection; }
    void SetFillDirection(Direction direction);

    // Layout
    /// Reports its own height as minimum, preferred and flexible height.
    void CalculateLayoutInputVertical() override { ReportOwnHeight(); }

protected:
    /// Places every active child in its cell.
    void Arrange() override;

private:
    Corner m_startCorner = Corner::TopLeft;
    int m_columnAmount = 2;
    int m_rowAmount = 2;
    Engine::Vector2 m_pixelSpacing;
    Direction m_fillDirection = Direction::Horizontal;
};

} // namespace Zemu::UI::Layout

ENGINE_ENUM(Zemu::UI::Layout::XFixedGrid::Corner, TopLeft, TopRight, BottomLeft, BottomRight)
ENGINE_ENUM(Zemu::UI::Layout::XFixedGrid::Direction, Horizontal, Vertical)
