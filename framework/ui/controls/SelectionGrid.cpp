/*
 * Keeps a cursor on the active items of a grid, addressed by column and row, and can lock it
 * there. Move passes a direction through the repeat gate to one of four step methods, which call
 * TryMove to settle the new cell and the target position. FixedUpdate then glides the cursor to
 * that target, unless TryMove has already put it there. A held selection stops the moves until it
 * is released. The parts must be set before Awake, and the items must exist when PlaceCursor runs
 * at the end of that frame.
 */
#include "framework/ui/controls/SelectionGrid.h"

#include "framework/core/extensions/BehaviourExtensions.h"
#include "framework/core/extensions/LayoutExtensions.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/routines/Wait.h"
#include "engine/text/Format.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zemu::UI
{

namespace
{
constexpr float ARRIVED = 0.00001f;
}

SelectionGrid::SelectionGrid() = default;

SelectionGrid::~SelectionGrid() = default;

void SelectionGrid::Describe(Engine::TypeBuilder<SelectionGrid>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_gridLayout", &SelectionGrid::m_gridLayout)
        .Field("_cursor", &SelectionGrid::m_cursor)
        .Field("_cursorLockedOverlay", &SelectionGrid::m_cursorLockedOverlay)
        .Field("_cursorMovementSpeed", &SelectionGrid::m_cursorMovementSpeed)
        .Field("_wrapHorizontal", &SelectionGrid::m_wrapHorizontal)
        .Field("_wrapVertical", &SelectionGrid::m_wrapVertical)
        .Field("_firstMovementDelay", &SelectionGrid::m_firstMovementDelay)
        .Field("_movementDelay", &SelectionGrid::m_movementDelay)
        .Field("_cursorCoords", &SelectionGrid::m_cursorCoords);
}

Engine::GridLayoutGroup* SelectionGrid::GridLayout() const
{
    return m_gridLayout.Get();
}

Engine::Transform* SelectionGrid::ItemsParent() const
{
    return m_gridLayout ? m_gridLayout->GetTransform() : nullptr;
}

int SelectionGrid::SelectorItemIndex() const
{
    // With 4 columns the cell (2, 1) has index 2 + 1 x 4 = 6.
    int columns = m_gridLayout ? Extensions::LayoutExtensions::GetColumnAmount(*m_gridLayout) : 0;
    return m_cursorCoords.x + m_cursorCoords.y * columns;
}

Engine::Color SelectionGrid::CursorColor() const
{
    return m_cursor ? m_cursor->GetColor() : Engine::Color();
}

void SelectionGrid::SetCursorColor(const Engine::Color& color)
{
    if (m_cursor)
        m_cursor->SetColor(color);
}

void SelectionGrid::SetParts(Engine::GridLayoutGroup* grid, Engine::Image* cursor,
                             Engine::Image* lockedOverlay)
{
    m_gridLayout = grid;
    m_cursor = cursor;
    m_cursorLockedOverlay = lockedOverlay;
}

void SelectionGrid::Move(const Engine::Vector2& input)
{
    // The gate is fed before the selection is checked, so it sees the input of each call even
    // while the cursor is locked. Before Awake there is no gate and the input passes as it is.
    Engine::Vector2 gated = m_inputPoller ? m_inputPoller->Update(input) : input;
    if (m_hasSelection || gated == Engine::Vector2())
        return;
    if (gated.x > 0)
        MoveRight();
    else if (gated.x < 0)
        MoveLeft();
    else if (gated.y > 0)
        MoveUp();
    else if (gated.y < 0)
        MoveDown();
}

void SelectionGrid::MoveRight()
{
    TryMove({1, 0});
}

void SelectionGrid::MoveLeft()
{
    if (m_wrapHorizontal || m_cursorCoords.x != 0)
        TryMove({-1, 0});
}

void SelectionGrid::MoveUp()
{
    // Rows are counted downwards, so up is a step of -1.
    TryMove({0, -1});
}

void SelectionGrid::MoveDown()
{
    TryMove({0, 1});
}

void SelectionGrid::ToggleSelection()
{
    SetSelection(!m_hasSelection);
}

void SelectionGrid::Select()
{
    SetSelection(true);
}

void SelectionGrid::Unselect()
{
    SetSelection(false);
}

Engine::SceneObject* SelectionGrid::GetItemAtPosition(const Engine::Vector2Int& position) const
{
    std::vector<Engine::SceneObject*> items = ActiveItems();
    int columns = m_gridLayout ? Extensions::LayoutExtensions::GetColumnAmount(*m_gridLayout) : 0;
    int index = position.y * columns + position.x;
    // Only the resulting index is checked, not the column by itself: with 4 columns, (5, 0) gives
    // index 5, the same item as (1, 1).
    if (items.empty() || index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return items[index];
}

Engine::SceneObject* SelectionGrid::AddItemWithIcon(Engine::Sprite* icon, float insetPercentage,
                                                    const std::string& objectName)
{
    Engine::Transform* parent = ItemsParent();
    if (!parent)
        return nullptr;
    int layer = Engine::LayerMask::NameToLayer("UI");
    Engine::SceneObject* item = Engine::SceneObject::Create(objectName, parent->GetSceneObject());
    item->ReplaceTransform<Engine::RectTransform>()->SetLocalScale({1, 1, 1});
    item->SetLayer(layer);
    Engine::SceneObject* iconObject = Engine::SceneObject::Create("Icon", item);
    iconObject->SetLayer(layer);
    auto* rect = iconObject->ReplaceTransform<Engine::RectTransform>();
    rect->SetLocalScale({1, 1, 1});
    // A parent was found, so the grid layout is set here. The icon is stretched over its item and
    // drawn in by the inset: a cell of 100 x 80 with a share of 0.1 loses 10 at the left and right
    // and 8 at the top and bottom.
    Engine::Vector2 cell = m_gridLayout->CellSize();
    Engine::Vector2 inset(cell.x * insetPercentage, cell.y * insetPercentage);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin(inset);
    rect->SetOffsetMax(Engine::Vector2() - inset);
    iconObject->AddComponent<Engine::Image>()->SetSprite(icon);
    return item;
}

void SelectionGrid::Awake()
{
    // The gate takes both delays as they are now, so the fields must have their values before
    // this.
    m_inputPoller = std::make_unique<InputManagement::InputPoller<Engine::Vector2>>(m_firstMovementDelay,
                                                                                    m_movementDelay);
    if (m_cursor)
        m_cursor->GetSceneObject()->SetActive(false);
    if (m_cursorLockedOverlay)
        m_cursorLockedOverlay->SetEnabled(false);
    Extensions::BehaviourExtensions::DoAfter(this, Engine::Wait::EndOfFrame(), [this] { PlaceCursor(); });
}

void SelectionGrid::FixedUpdate()
{
    if (!m_cursor)
        return;
    Engine::Transform* cursor = m_cursor->GetTransform();
    if ((cursor->Position() - m_cursorTargetPos).Magnitude() <= ARRIVED)
        return;
    // The speed is in world units per second: at 1 and a physics step of 0.02 s the cursor moves
    // 0.02 and does not overshoot its target.
    float step = m_cursorMovementSpeed * Engine::Time::FixedDeltaTime();
    cursor->SetPosition(Engine::Vector3::MoveTowards(cursor->Position(), m_cursorTargetPos, step));
}

void SelectionGrid::PlaceCursor()
{
    std::vector<Engine::SceneObject*> items = ActiveItems();
    int index = SelectorItemIndex();
    // This is the one place that shows the cursor after Awake has hidden it, so when there is no
    // item at its cell it stays hidden.
    if (!m_cursor || index < 0 || index >= static_cast<int>(items.size()))
    {
        Engine::Log::Warning(Engine::Format("Can't place cursor, found only {0} children.", items.size()),
                             this);
        return;
    }
    m_cursorTargetPos = items[index]->GetTransform()->Position();
    m_cursor->GetSceneObject()->SetActive(true);
    m_cursor->GetTransform()->SetPosition(m_cursorTargetPos);
    if (auto* rect = m_cursor->GetRectTransform())
        rect->SetSizeDelta(m_gridLayout->CellSize());
}

void SelectionGrid::TryMove(const Engine::Vector2Int& direction)
{
    std::vector<Engine::SceneObject*> items = ActiveItems();
    if (m_hasSelection || !m_cursor || items.empty())
        return;
    // Items were found, so the grid layout is set; the check below also keeps the remainder in
    // wrap from dividing by zero.
    int columns = Extensions::LayoutExtensions::GetColumnAmount(*m_gridLayout);
    int rows = Extensions::LayoutExtensions::GetRowAmount(*m_gridLayout);
    if (columns <= 0 || rows <= 0)
        return;
    bool jump = false;
    auto wrap = [&jump](int value, int count, bool wrapping, int old)
    {
        if (value >= 0 && value < count)
            return value;
        if (!wrapping)
            return old;
        jump = true;
        // The remainder of a negative number is negative or zero in C++, hence the added count:
        // with 4 columns, -1 becomes 3 and 4 becomes 0.
        return (value % count + count) % count;
    };
    int column = wrap(m_cursorCoords.x + direction.x, columns, m_wrapHorizontal, m_cursorCoords.x);
    int row = wrap(m_cursorCoords.y + direction.y, rows, m_wrapVertical, m_cursorCoords.y);
    // Past the last item the cursor steps back to the last one there is.
    while (row >= 0 && column + row * columns >= static_cast<int>(items.size()))
    {
        // With 4 columns and 6 items, a step down from (3, 0) reaches (3, 1), index 7, and goes
        // back over index 6 to (1, 1), index 5.
        jump = true;
        if (--column < 0)
        {
            column = columns - 1;
            --row;
        }
    }
    if (row < 0)
        return;
    m_cursorCoords = {column, row};
    m_cursorTargetPos = items[column + row * columns]->GetTransform()->Position();
    // After a jump the cursor is put on its target at once, which leaves FixedUpdate nothing to
    // glide over.
    if (jump)
        m_cursor->GetTransform()->SetPosition(m_cursorTargetPos);
}

// Inactive children are left out, so switching an item on or off shifts the index of those after
// it, while the cursor's coordinates stay the same.
std::vector<Engine::SceneObject*> SelectionGrid::ActiveItems() const
{
    std::vector<Engine::SceneObject*> items;
    if (Engine::Transform* parent = ItemsParent())
        for (Engine::SceneObject* child : parent->GetSceneObject()->Children())
            if (child->ActiveSelf())
                items.push_back(child);
    return items;
}

void SelectionGrid::SetSelection(bool held)
{
    // Select, Unselect and ToggleSelection all come through here, which keeps the overlay in step
    // with the flag that Move and TryMove check.
    m_hasSelection = held;
    if (m_cursorLockedOverlay)
        m_cursorLockedOverlay->SetEnabled(held);
}

} // namespace Zemu::UI
