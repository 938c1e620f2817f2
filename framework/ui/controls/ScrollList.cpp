/*
 * Turns menu, drag and wheel input into one signed speed and moves the container by it; a positive
 * speed raises the container and so brings items with a lower y to the line. Update gathers the
 * input into m_inputSpeed, then either scrolls by hand or, once the speed is low and unchanged,
 * glides to the item held in m_autoScrollIndex. Scrolling by hand clears that index, so the next
 * glide chooses afresh. Update does nothing until Awake has found the container and StartUp has
 * measured the bounds and lifted m_blockInput.
 */
#include "framework/ui/controls/ScrollList.h"

#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/core/helpers/UI_Helper.h"
#include "framework/services/input/InputManager.h"
#include "framework/ui/animation/XFade.h"
#include "framework/ui/controls/ScrollListEntry.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI
{

namespace
{
constexpr int MAX_PLAYER_INDEX = 3;
/// Of alpha per unit of distance and unit of falloff.
constexpr float ALPHA_PER_FALLOFF = 1.0f / 10000;

bool Holds(const Engine::RectTransform* rect, const Engine::Vector2& worldPoint)
{
    return rect && Extensions::RectTransformExtensions::ToWorldSpaceRect(*rect).Contains(worldPoint);
}
} // namespace

void ScrollList::Describe(Engine::TypeBuilder<ScrollList>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_useInputManager", &ScrollList::m_useInputManager)
        .Field("_playerIndex", &ScrollList::m_playerIndex)
        .Field("_useMouse", &ScrollList::m_useMouse)
        .Field("_mouseWheelScrolling", &ScrollList::m_mouseWheelScrolling)
        .Field("_touchRectTransform", &ScrollList::m_touchRectTransform)
        .Field("_selectionRectTransform", &ScrollList::m_selectionRectTransform)
        .Field("_regularInputSpeed", &ScrollList::m_regularInputSpeed)
        .Field("_dragSpeed", &ScrollList::m_dragSpeed)
        .Field("_mouseWheelSpeed", &ScrollList::m_mouseWheelSpeed)
        .Field("_inputDecelerationSpeed", &ScrollList::m_inputDecelerationSpeed)
        .Field("_alphaFalloff", &ScrollList::m_alphaFalloff)
        .Field("_autoScrollSpeed", &ScrollList::m_autoScrollSpeed)
        .Field("_autoDecelerationSpeed", &ScrollList::m_autoDecelerationSpeed)
        .Field("_minDragDistance", &ScrollList::m_minDragDistance)
        .Field("_maxSelectionSpeed", &ScrollList::m_maxSelectionSpeed)
        .Field("selectionEvent", &ScrollList::selectionEvent, {}, Engine::FieldAccess::Public)
        .Field("AllowScroll", &ScrollList::AllowScroll, {}, Engine::FieldAccess::Public)
        .Field("AllowSelect", &ScrollList::AllowSelect, {}, Engine::FieldAccess::Public);
}

Engine::RectTransform* ScrollList::ItemContainer() const
{
    return m_itemContainer.Get();
}

// Compares the sizes of the distances, so items above and below the line count alike; on a tie the
// earlier one stays. Distances 60, -10 and -80 give index 1.
int ScrollList::GetSelectedChildIndex() const
{
    int selected = -1;
    for (int i = 0; i < ChildAmount(); ++i)
        if (selected < 0 || std::abs(Distance(i)) < std::abs(Distance(selected)))
            selected = i;
    return selected;
}

void ScrollList::ScrollToIndex(int index)
{
    if (!GetSceneObject()->ActiveInHierarchy() || m_items.empty() || !m_itemContainer)
        return;
    // The clamp needs the check for an empty list above, as its upper limit would be -1 otherwise.
    // An item at y -300 puts the container at 300.
    int clamped = std::clamp(index, 0, ChildAmount() - 1);
    Engine::Vector2 position = m_itemContainer->AnchoredPosition();
    m_itemContainer->SetAnchoredPosition({position.x, -ItemY(clamped)});
    UpdateItemAlphas();
}

void ScrollList::SetPlayerIndex(int playerIndex)
{
    m_playerIndex = std::clamp(playerIndex, 0, MAX_PLAYER_INDEX);
}

void ScrollList::SetTouchRect(Engine::RectTransform* rect)
{
    m_touchRectTransform = rect;
}

void ScrollList::SetSelectionRect(Engine::RectTransform* rect)
{
    m_selectionRectTransform = rect;
}

void ScrollList::Awake()
{
    m_itemContainer = dynamic_cast<Engine::RectTransform*>(GetTransform());
    // The items are gathered once, in child order; children added later do not join the list.
    for (Engine::SceneObject* child : GetSceneObject()->Children())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child->GetTransform()))
            m_items.emplace_back(rect);
}

void ScrollList::OnEnable()
{
    m_blockInput = true;
    m_autoScrollIndex = -1;
    StartRoutine(StartUp());
}

Engine::Routine ScrollList::StartUp()
{
    co_await Engine::Wait::NextFrame();
    // Without an active item the bounds stay 0..0.
    m_minTopValue = 0;
    // Each active item overwrites the value, so the last one in list order sets the bound: at y
    // -900 it lets the container move between 0 and 900.
    for (const Engine::Ref<Engine::RectTransform>& item : m_items)
        if (item && item->GetSceneObject()->ActiveSelf())
            m_minTopValue = item->AnchoredPosition().y;
    m_maxTopValue = 0;
    if (m_itemContainer)
    {
        // A nudge there and back makes the layout place the items again.
        Engine::Vector2 position = m_itemContainer->AnchoredPosition();
        m_itemContainer->SetAnchoredPosition(position + Engine::Vector2(1, 1));
        m_itemContainer->SetAnchoredPosition(position);
    }
    UpdateItemAlphas();
    if (auto* fade = GetComponentInParent<Animation::XFade>(true))
        co_await fade->WaitForEndOfFade();
    m_canvasGroup = GetComponentInParent<Engine::CanvasGroup>(true);
    m_blockInput = false;
}

void ScrollList::Update()
{
    if (m_blockInput || !m_itemContainer)
        return;
    float dt = Engine::Time::DeltaTime();
    float startSpeed = m_inputSpeed;
    if (m_useInputManager)
        MenuInput(dt);
    if (m_useMouse)
    {
        PointerInput();
        if (m_mouseWheelScrolling)
            m_inputSpeed -= Engine::Input::MouseScrollDelta().y * m_mouseWheelSpeed;
    }
    // Only the movement stops here: the input above has already run, so a button or click can
    // still raise selectionEvent.
    if (!AllowScroll)
    {
        m_inputSpeed = 0;
        return;
    }
    m_inputSpeed = std::clamp(m_inputSpeed, -MAX_SCROLL_SPEED, MAX_SCROLL_SPEED);
    // A glide needs a speed that no input changed in this frame and that is low enough: with the
    // default 5 and a frame of 0.02 s the limit is 0.1.
    if (m_inputSpeed == startSpeed && std::abs(m_inputSpeed) <= m_autoScrollSpeed * dt)
    {
        AutoScroll(dt);
        m_inputSpeed = Engine::Mathf::MoveTowards(m_inputSpeed, 0, m_autoDecelerationSpeed * dt);
        return;
    }
    m_inputSpeed = Engine::Mathf::MoveTowards(m_inputSpeed, 0, m_inputDecelerationSpeed * dt);
    ScrollByHand();
}

void ScrollList::MenuInput(float dt)
{
    InputManagement::InputManager* input = InputManagement::InputManager::Instance();
    if (!input)
        return;
    float y = input->GetAxisAction(m_playerIndex, InputManagement::AxisActions::Menu_Move, true).y;
    // The deceleration is added because Update takes it off again in the same frame. With the
    // defaults and a frame of 0.02 s, a held direction adds 0.11 and loses 0.1, so from rest it
    // gains 0.01 a frame.
    float change = (m_regularInputSpeed + m_inputDecelerationSpeed) * dt;
    if (y == 1)
        m_inputSpeed -= change;
    else if (y == -1)
        m_inputSpeed += change;
    if (input->GetButtonAction(m_playerIndex, InputManagement::ButtonActions::Menu_OK) &&
        SelectionAllowed(false))
        selectionEvent.Invoke();
}

void ScrollList::PointerInput()
{
    Engine::Vector2 pointer = Helpers::UI_Helper::WorldMousePosition();
    float y = pointer.y;
    if (!m_pointerDown)
    {
        const Engine::RectTransform* touch =
            m_touchRectTransform ? m_touchRectTransform.Get() : m_itemContainer.Get();
        if (Engine::Input::GetMouseButtonDown(0) && Holds(touch, pointer))
        {
            m_pointerDown = true;
            m_mouseDownPosY = m_lastMousePosY = y;
        }
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0))
    {
        m_pointerDown = false;
        // Asked before the drag flag is cleared, so that letting go after a drag does not count as
        // a choice.
        if (SelectionAllowed(true))
            selectionEvent.Invoke();
        m_isDragging = false;
        return;
    }
    if (!m_isDragging && std::abs(y - m_mouseDownPosY) <= m_minDragDistance)
    {
        // Following the pointer below the threshold keeps that way out of the drag's first step.
        // Pressed at 2, then at 2.4 and 2.7, it passes the default 0.5 and only the last 0.3
        // counts, adding 0.15 to the speed.
        m_lastMousePosY = y;
        return;
    }
    m_isDragging = true;
    m_inputSpeed += (y - m_lastMousePosY) * m_dragSpeed;
    m_lastMousePosY = y;
}

void ScrollList::ScrollByHand()
{
    m_autoScrollIndex = -1;
    Engine::Vector2 position = m_itemContainer->AnchoredPosition();
    float top = position.y + m_inputSpeed * ANCHOR_SCROLL_MULTIPLIER;
    float bound = -m_minTopValue;
    if (top < m_maxTopValue || top > bound)
    {
        // The inner max keeps the upper limit from falling below the lower one, which clamp does
        // not allow: a last item at y 50 gives a bound of -50, and the top stays at 0. Meeting an
        // end also drops the momentum.
        top = std::clamp(top, m_maxTopValue, std::max(bound, m_maxTopValue));
        m_inputSpeed = 0;
    }
    m_itemContainer->SetAnchoredPosition({position.x, top});
    UpdateItemAlphas();
}

void ScrollList::AutoScroll(float dt)
{
    if (m_autoScrollIndex < 0)
    {
        // The target is chosen once, by the direction left in the speed, which is then spent. If
        // nothing lies ahead the index stays -1, and a following call at speed 0 takes the nearest
        // item on either side.
        m_autoScrollIndex = NearestAhead(m_inputSpeed);
        m_inputSpeed = 0;
    }
    if (m_autoScrollIndex < 0)
        return;
    // The top offset is read but the anchored y is written, so the glide counts on the two being
    // the same number. With the defaults it covers 500 units a second.
    float p = -m_itemContainer->OffsetMax().y;
    float q = ItemY(m_autoScrollIndex);
    if (p == q)
        return;
    p = Engine::Mathf::MoveTowards(p, q, m_autoScrollSpeed * ANCHOR_SCROLL_MULTIPLIER * dt);
    Engine::Vector2 position = m_itemContainer->AnchoredPosition();
    m_itemContainer->SetAnchoredPosition({position.x, -p});
    UpdateItemAlphas();
}

void ScrollList::UpdateItemAlphas()
{
    for (int i = 0; i < ChildAmount(); ++i)
    {
        Engine::RectTransform* item = m_items[i].Get();
        if (!item)
            continue;
        auto* group = item->GetComponent<Engine::CanvasGroup>();
        if (!group)
            group = item->GetSceneObject()->AddComponent<Engine::CanvasGroup>();
        // The default falloff of 30 costs 0.003 of alpha per unit: an item 100 units away keeps
        // 0.7, and one 400 units away is clamped to 0.
        if (group)
            group->SetAlpha(
                std::clamp(1 - std::abs(Distance(i)) * m_alphaFalloff * ALPHA_PER_FALLOFF, 0.0f, 1.0f));
    }
}

float ScrollList::Distance(int index) const
{
    return ItemY(index) + (m_itemContainer ? m_itemContainer->OffsetMax().y : 0);
}

float ScrollList::ItemY(int index) const
{
    const Engine::RectTransform* item = m_items[index].Get();
    return item ? item->AnchoredPosition().y : 0;
}

// A positive speed looks for negative distances, below the line; a negative one also accepts an
// item already on it. With distances 120, 20 and -80, a speed of 0.05 picks the last and 0 the
// middle one.
int ScrollList::NearestAhead(float speed) const
{
    int nearest = -1;
    for (int i = 0; i < ChildAmount(); ++i)
    {
        float distance = Distance(i);
        bool ahead = speed == 0 || (speed > 0 ? distance < 0 : distance >= 0);
        if (ahead && (nearest < 0 || std::abs(distance) < std::abs(Distance(nearest))))
            nearest = i;
    }
    return nearest;
}

int ScrollList::ItemAt(const Engine::Vector2& worldPoint) const
{
    for (int i = 0; i < ChildAmount(); ++i)
    {
        const Engine::RectTransform* item = m_items[i].Get();
        if (item && item->GetSceneObject()->ActiveInHierarchy() && Holds(item, worldPoint))
            return i;
    }
    return -1;
}

bool ScrollList::SelectionAllowed(bool byPointer)
{
    if (m_blockInput || !AllowSelect || m_isDragging || m_items.empty())
        return false;
    if (m_canvasGroup && !m_canvasGroup->Interactable())
        return false;
    // The speed's size counts, whichever way the list runs.
    if (std::abs(m_inputSpeed) > m_maxSelectionSpeed)
        return false;
    if (byPointer)
    {
        Engine::Vector2 pointer = Helpers::UI_Helper::WorldMousePosition();
        // Without a selection rectangle Holds is false, so a click cannot choose an item and can
        // only aim the glide.
        if (!Holds(m_selectionRectTransform.Get(), pointer))
        {
            int under = ItemAt(pointer);
            if (under >= 0)
            {
                // With the speed already at 0 and no other input, Update sees no change and goes
                // on to AutoScroll, which keeps this target.
                m_autoScrollIndex = under;
                m_inputSpeed = 0;
            }
            return false;
        }
    }
    // The check for an empty list above keeps this index from being -1.
    Engine::RectTransform* selected = m_items[GetSelectedChildIndex()].Get();
    auto* entry = selected ? selected->GetComponent<ScrollListEntry>() : nullptr;
    return !entry || entry->selectable;
}

} // namespace Zemu::UI
