#pragma once

// Sections: reading, settings, moving, selection, items, engine callbacks.

#include "framework/services/input/InputPoller.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class GridLayoutGroup;
class Image;
class Sprite;
class Transform;
} // namespace Engine

namespace Zemu::UI
{

/// A cursor over the items of a grid layout: moved by a 2D direction (at once, again after a first delay,
/// then at every repeat delay), wrapping at the edges when asked, gliding to its item in the physics step
/// or jumping there when the move wrapped or stepped back over missing items; it can lock onto the item
/// under it (a selection) and shows an overlay while locked.
class SelectionGrid : public Engine::Behaviour
{
public:
    SelectionGrid();
    ~SelectionGrid() override;

    static void Describe(Engine::TypeBuilder<SelectionGrid>& type);

    // Reading
    Engine::GridLayoutGroup* GridLayout() const;
    Engine::Transform* ItemsParent() const;
    bool HasSelection() const { return m_hasSelection; }
    Engine::Vector2Int CursorCoords() const { return m_cursorCoords; }
    /// Column + row x the column count.
    int SelectorItemIndex() const;
    Engine::Color CursorColor() const;
    void SetCursorColor(const Engine::Color& color);

    // Settings
    void SetParts(Engine::GridLayoutGroup* grid, Engine::Image* cursor, Engine::Image* lockedOverlay);
    bool WrapHorizontal() const { return m_wrapHorizontal; }
    void SetWrapHorizontal(bool wrap) { m_wrapHorizontal = wrap; }
    bool WrapVertical() const { return m_wrapVertical; }
    void SetWrapVertical(bool wrap) { m_wrapVertical = wrap; }

    // Moving
    /// Through the repeat gate: right or left first, else up or down.
    void Move(const Engine::Vector2& input);
    void MoveRight();
    void MoveLeft();
    void MoveUp();
    void MoveDown();

    // Selection
    void ToggleSelection();
    void Select();
    void Unselect();
    /// While a selection is held, the T of the item under the cursor.
    template <class T>
    T* GetSelection() const
    {
        Engine::SceneObject* item = m_hasSelection ? GetItemAtPosition(m_cursorCoords) : nullptr;
        return item ? item->GetComponent<T>() : nullptr;
    }

    // Items
    /// The active item at (column, row); null past the last.
    Engine::SceneObject* GetItemAtPosition(const Engine::Vector2Int& position) const;
    /// A new grid item named objectName showing icon, inset on each side by a share of the cell.
    Engine::SceneObject* AddItemWithIcon(Engine::Sprite* icon, float insetPercentage = 0,
                                         const std::string& objectName = "GridObject");

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void PlaceCursor();
    void TryMove(const Engine::Vector2Int& direction);
    std::vector<Engine::SceneObject*> ActiveItems() const;
    void SetSelection(bool held);

    Engine::Ref<Engine::GridLayoutGroup> m_gridLayout;
    Engine::Ref<Engine::Image> m_cursor;
    Engine::Ref<Engine::Image> m_cursorLockedOverlay;
    float m_cursorMovementSpeed = 1;
    bool m_wrapHorizontal = true;
    bool m_wrapVertical = true;
    float m_firstMovementDelay = 0.5f;
    float m_movementDelay = 0.1f;
    Engine::Vector2Int m_cursorCoords{0, 0};
    Engine::Vector3 m_cursorTargetPos;
    bool m_hasSelection = false;
    std::unique_ptr<InputManagement::InputPoller<Engine::Vector2>> m_inputPoller;
};

} // namespace Zemu::UI
