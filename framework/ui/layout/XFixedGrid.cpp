/*
 * Divides its rectangle into equal cells and walks the active children through them. The start
 * corner becomes a start cell and a step of 1 or -1 on each axis, so one loop serves all four
 * corners, and the fill direction decides which index advances first. Only that index wraps; the
 * other runs on past the grid when there are more children than cells.
 */
#include "framework/ui/layout/XFixedGrid.h"

#include "framework/core/extensions/TransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zemu::UI::Layout
{

void XFixedGrid::Describe(Engine::TypeBuilder<XFixedGrid>& type)
{
    type.Base<ImmediateLayoutGroup>()
        .DisallowMultiple()
        .Field("_startCorner", &XFixedGrid::m_startCorner)
        .Field("_columnAmount", &XFixedGrid::m_columnAmount)
        .Field("_rowAmount", &XFixedGrid::m_rowAmount)
        .Field("_pixelSpacing", &XFixedGrid::m_pixelSpacing)
        .Field("_fillDirection", &XFixedGrid::m_fillDirection);
}

void XFixedGrid::SetStartCorner(Corner corner)
{
    Set(m_startCorner, corner);
}

void XFixedGrid::SetColumnAmount(int amount)
{
    Set(m_columnAmount, std::max(amount, 1));
}

void XFixedGrid::SetRowAmount(int amount)
{
    Set(m_rowAmount, std::max(amount, 1));
}

void XFixedGrid::SetPixelSpacing(const Engine::Vector2& spacing)
{
    Set(m_pixelSpacing, spacing);
}

void XFixedGrid::SetFillDirection(Direction direction)
{
    Set(m_fillDirection, direction);
}

void XFixedGrid::Arrange()
{
    Engine::RectTransform* rect = GetRectTransform();
    if (!rect || Extensions::TransformExtensions::GetActiveChildCount(*rect) == 0)
        return;
    m_tracker.Clear();
    // Both counts are divisors below. The setters keep them at 1 or more, but Describe registers
    // the members directly, so the bound is applied again here.
    int columns = std::max(m_columnAmount, 1);
    int rows = std::max(m_rowAmount, 1);
    Engine::Vector2 size = rect->Rect().Size();
    // A width of 320 with spacing 10 and three columns gives (320 - 20) / 3 = 100, so the columns
    // start at 0, 110 and 220.
    float cellWidth =
        (size.x - static_cast<float>(columns - 1) * m_pixelSpacing.x) / static_cast<float>(columns);
    float cellHeight = (size.y - static_cast<float>(rows - 1) * m_pixelSpacing.y) / static_cast<float>(rows);
    bool right = m_startCorner == Corner::TopRight || m_startCorner == Corner::BottomRight;
    bool bottom = m_startCorner == Corner::BottomLeft || m_startCorner == Corner::BottomRight;
    // In a 2 x 2 grid filled horizontally from BottomRight, (column, row) runs through (1, 1), (0,
    // 1), (1, 0) and (0, 0).
    int startColumn = right ? columns - 1 : 0;
    int startRow = bottom ? rows - 1 : 0;
    int columnStep = right ? -1 : 1;
    int rowStep = bottom ? -1 : 1;
    int column = startColumn;
    int row = startRow;
    for (Engine::SceneObject* child : GetSceneObject()->Children())
    {
        auto* cell = child && child->ActiveSelf()
                         ? dynamic_cast<Engine::RectTransform*>(child->GetTransform())
                         : nullptr;
        // Skipping before the indices move means an inactive child leaves no gap.
        if (!cell)
            continue;
        SetChildAlongAxis(*cell, 0, (cellWidth + m_pixelSpacing.x) * static_cast<float>(column), cellWidth);
        SetChildAlongAxis(*cell, 1, (cellHeight + m_pixelSpacing.y) * static_cast<float>(row), cellHeight);
        if (m_fillDirection == Direction::Vertical)
        {
            row += rowStep;
            // Testing both ends covers steps in either direction.
            if (row < 0 || row >= rows)
            {
                row = startRow;
                column += columnStep;
            }
        }
        else
        {
            column += columnStep;
            if (column < 0 || column >= columns)
            {
                column = startColumn;
                // From a bottom corner, the fifth child of a 2 x 2 grid gets row -1, which puts it
                // one cell height plus spacing above the rectangle.
                row += rowStep;
            }
        }
    }
}

} // namespace Zemu::UI::Layout
