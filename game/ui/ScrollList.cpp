/*
 * Scrolls a list by moving the container while the items keep their positions inside it. Each
 * frame Update turns the pointer's movement into a speed, then either moves the container by it
 * (UserScroll) or glides to a target item (AutoScroll), and finally slows the speed and fades the
 * items. Both ways share m_autoScrollIndex: UserScroll clears it to -1, and AutoScroll then picks
 * a new target from the remaining direction. Input stays blocked after each enabling until
 * ReadyRoutine has measured the scroll range.
 */
#include "game/ui/ScrollList.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Camera.h"
#include "engine/routines/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/extensions/RectTransformExtensions.h"
#include "game/menus/ListEntry.h"

#include <algorithm>
#include <cmath>

using Zemu::Extensions::RectTransformExtensions;

namespace Brindlet::UI
{
namespace
{

/// The pointer's screen position in world space through the main camera.
Engine::Vector2 PointerWorldPosition()
{
    // Without a main camera the pointer counts as being at the world origin.
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return {};
    Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Input::MousePosition());
    return {world.x, world.y};
}

} // namespace

void ScrollList::Describe(Engine::TypeBuilder<ScrollList>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_itemContainer", &ScrollList::m_itemContainer)
        .Field("_touchRectTransform", &ScrollList::m_touchRectTransform)
        .Field("_selectionRectTransform", &ScrollList::m_selectionRectTransform)
        .Field("_dragSpeed", &ScrollList::m_dragSpeed, {{"Range", "0,1.5"}})
        .Field("_inputDecelerationSpeed", &ScrollList::m_inputDecelerationSpeed, {{"Range", "0,25"}})
        .Field("_autoScrollSpeed", &ScrollList::m_autoScrollSpeed, {{"Range", "0,15"}})
        .Field("_autoDecelerationSpeed", &ScrollList::m_autoDecelerationSpeed, {{"Range", "0,15"}})
        .Field("_minDragDistance", &ScrollList::m_minDragDistance, {{"Range", "0,2"}})
        .Field("_maxSelectionSpeed", &ScrollList::m_maxSelectionSpeed, {{"Range", "0,1"}})
        .Field("_maxScrollSpeed", &ScrollList::m_maxScrollSpeed, {{"Range", "0,15"}})
        .Field("_alphaFalloff", &ScrollList::m_alphaFalloff, {{"Range", "1,50"}})
        .Field("_selectionEvent", &ScrollList::m_selectionEvent);
}

void ScrollList::Awake()
{
    ResetItems();
}

void ScrollList::OnEnable()
{
    m_blockInput = true;
    m_autoScrollIndex = -1;
    StartRoutine(ReadyRoutine());
}

// Items

void ScrollList::ResetItems()
{
    m_items.clear();
    Engine::RectTransform* container = m_itemContainer.Get();
    if (!container)
        return;
    for (Engine::SceneObject* child : container->GetSceneObject()->Children())
        if (auto* item = child->GetComponent<Engine::RectTransform>())
            m_items.emplace_back(item);
}

float ScrollList::Distance(const Engine::RectTransform& item) const
{
    Engine::RectTransform* container = m_itemContainer.Get();
    // An item at y -200 in a container whose top offset is 150 has the distance -50, so it is 50
    // units below the line.
    return item.AnchoredPosition().y + (container ? container->OffsetMax().y : 0.0f);
}

int ScrollList::GetSelectedChildIndex() const
{
    return NearestItem([](float) { return true; });
}

Engine::Transform* ScrollList::SelectedChild() const
{
    Engine::RectTransform* container = m_itemContainer.Get();
    return container ? container->GetChild(GetSelectedChildIndex()) : nullptr;
}

void ScrollList::ScrollToIndex(int index)
{
    if (m_items.empty())
        return;
    // With five items, an index of 9 becomes 4 and one of -3 becomes 0. An item at y -300 is
    // brought onto the line by a container y of 300.
    m_autoScrollIndex = std::clamp(index, 0, static_cast<int>(m_items.size()) - 1);
    Engine::RectTransform* item = m_items[static_cast<std::size_t>(m_autoScrollIndex)].Get();
    if (item && GetSceneObject()->ActiveSelf())
        SetContainerY(-item->AnchoredPosition().y);
}

int ScrollList::GetIndexOf(const Engine::Transform* transform) const
{
    // A null transform has to be refused, or it would match an item whose reference is empty.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (transform && m_items[i].Get() == transform)
            return static_cast<int>(i);
    return -1;
}

// Getting ready

Engine::Routine ScrollList::ReadyRoutine()
{
    // The layout needs this frame to place the items; the range below is read from their
    // positions.
    co_await Engine::Wait::NextFrame();
    // Searched from the back, so that inactive rows at the end don't lengthen the range.
    auto last = std::find_if(m_items.rbegin(), m_items.rend(),
                             [](const Engine::Ref<Engine::RectTransform>& item)
                             { return item && item->GetSceneObject()->ActiveSelf(); });
    // Without an active item there is no range to scroll in, and input stays blocked.
    if (last == m_items.rend())
        co_return;
    // Items lie downwards from 0, so a last item at y -900 lets UserScroll move the container
    // between 0 and 900.
    m_minTopValue = (*last)->AnchoredPosition().y;
    m_maxTopValue = 0;
    if (Engine::RectTransform* container = m_itemContainer.Get())
    {
        container->SetAnchoredPosition(container->AnchoredPosition() + Engine::Vector2(1, 1));
        container->SetAnchoredPosition(container->AnchoredPosition() - Engine::Vector2(1, 1));
    }
    UpdateItemAlphas();
    m_canvasGroup = GetSceneObject()->GetComponentInParent<Engine::CanvasGroup>();
    // Unblocked last, because Update and SelectionAllowed depend on the range and the canvas group
    // set above.
    m_blockInput = false;
}

// Each frame

void ScrollList::Update()
{
    if (m_blockInput)
        return;
    HandlePointer();
    m_inputSpeed = std::clamp(m_inputSpeed, -m_maxScrollSpeed, m_maxScrollSpeed);
    float deltaTime = Engine::Time::DeltaTime();
    // A held pointer keeps the list from snapping even at rest. Once released, the list coasts
    // until its speed falls to the threshold: an auto-scroll speed of 5 and a frame of 0.02
    // seconds make that 0.1.
    if (m_pointerDown || std::abs(m_inputSpeed) > m_autoScrollSpeed * deltaTime)
        UserScroll();
    else
        AutoScroll();
    // The speed is also braked while the pointer is held, at its own rate: 5 takes off 0.1 in a
    // frame of 0.02 seconds, 8 takes off 0.16.
    float deceleration = m_pointerDown ? m_inputDecelerationSpeed : m_autoDecelerationSpeed;
    m_inputSpeed = Engine::Mathf::MoveTowards(m_inputSpeed, 0.0f, deceleration * deltaTime);
    UpdateItemAlphas();
}

void ScrollList::HandlePointer()
{
    Engine::Vector2 pointer = PointerWorldPosition();
    if (m_pointerDown)
    {
        if (!Engine::Input::GetMouseButton(0))
        {
            m_pointerDown = false;
            // Asked before m_isDragging is cleared, since the answer uses it to refuse a release
            // that ends a drag.
            if (SelectionAllowed(pointer))
                m_selectionEvent.Invoke();
            m_isDragging = false;
            return;
        }
        if (!m_isDragging && std::abs(pointer.y - m_mouseDownPosY) <= m_minDragDistance)
        {
            // Following the pointer inside the dead zone avoids a jump when the drag begins.
            // Pressed at 2.0 with a minimum distance of 0.5, a pointer going from 2.4 to 2.6 adds
            // 0.2 to the speed, not 0.6.
            m_lastMousePosY = pointer.y;
            return;
        }
        m_isDragging = true;
        m_inputSpeed += (pointer.y - m_lastMousePosY) * m_dragSpeed;
        m_lastMousePosY = pointer.y;
        return;
    }
    // Only the press has to fall inside the touch area; the drag may then leave it.
    Engine::RectTransform* touchArea = m_touchRectTransform.Get();
    if (Engine::Input::GetMouseButtonDown(0) && touchArea &&
        RectTransformExtensions::ToWorldSpaceRect(*touchArea).Contains(pointer))
    {
        m_pointerDown = true;
        m_lastMousePosY = m_mouseDownPosY = pointer.y;
    }
}

void ScrollList::UserScroll()
{
    // Dropping the target makes AutoScroll choose afresh from where the coasting ends.
    m_autoScrollIndex = -1;
    float moved = ContainerY() + m_inputSpeed * ANCHOR_SCROLL_MULTIPLIER;
    float clamped = std::clamp(moved, -m_maxTopValue, -m_minTopValue);
    SetContainerY(clamped);
    // A speed of 0.2 moves the container 20 units, so from 890 with an end at 900 it stops at 900.
    // The rest of the speed is dropped there, so it can't hold off the snapping.
    if (clamped != moved)
        m_inputSpeed = 0;
}

void ScrollList::AutoScroll()
{
    if (m_autoScrollIndex < 0)
    {
        // NextItem reads the speed, so it has to come before the reset. If no item lies in the
        // direction of motion, the index stays -1, and the next frame, now with speed 0, accepts
        // the nearest item on either side.
        m_autoScrollIndex = NextItem();
        m_inputSpeed = 0;
        return;
    }
    // ResetItems may have shortened the list since the target was chosen.
    if (static_cast<std::size_t>(m_autoScrollIndex) >= m_items.size())
        return;
    Engine::RectTransform* target = m_items[static_cast<std::size_t>(m_autoScrollIndex)].Get();
    if (!target)
        return;
    float distance = Distance(*target);
    if (distance == 0)
        return;
    // A speed of 5 and a frame of 0.02 seconds give a step of 10. From a distance of -35 the
    // container rises by 10 three times, and the last 5 are covered by exact placement, which
    // keeps it from swinging around the line.
    float step = m_autoScrollSpeed * ANCHOR_SCROLL_MULTIPLIER * Engine::Time::DeltaTime();
    if (std::abs(distance) <= step)
        SetContainerY(-target->AnchoredPosition().y);
    else
        SetContainerY(ContainerY() - (distance > 0 ? step : -step));
}

int ScrollList::NextItem() const
{
    // A positive speed moves the container up, so the items still below the line are the ones
    // approaching it. With items at 30 and -70 the second is taken, although the first is nearer.
    float speed = m_inputSpeed;
    return NearestItem([speed](float distance)
                       { return speed > 0   ? distance < 0
                                : speed < 0 ? distance >= 0
                                            : true; });
}

int ScrollList::NearestItem(const std::function<bool(float distance)>& qualifies) const
{
    int nearest = -1;
    float nearestDistance = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        Engine::RectTransform* item = m_items[i].Get();
        if (!item || !qualifies(Distance(*item)))
            continue;
        float distance = std::abs(Distance(*item));
        // An index of -1 marks that nothing has been found yet, so the initial distance of 0 isn't
        // compared against.
        if (nearest < 0 || distance < nearestDistance)
        {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ScrollList::UpdateItemAlphas()
{
    for (const Engine::Ref<Engine::RectTransform>& reference : m_items)
    {
        Engine::RectTransform* item = reference.Get();
        if (!item)
            continue;
        auto* group = item->GetComponent<Engine::CanvasGroup>();
        // Items that come without a canvas group get one on their first pass.
        if (!group)
            group = item->GetSceneObject()->AddComponent<Engine::CanvasGroup>();
        // With a falloff of 30, an item 100 units from the line loses 0.3 and shows at alpha 0.7;
        // from about 333 units on it is invisible.
        float falloff = std::abs(Distance(*item)) * static_cast<float>(m_alphaFalloff) / 10000.0f;
        group->SetAlpha(std::clamp(1.0f - falloff, 0.0f, 1.0f));
    }
}

bool ScrollList::SelectionAllowed(const Engine::Vector2& pointer)
{
    Engine::CanvasGroup* group = m_canvasGroup.Get();
    // These refusals come before the search for a tapped item, so a list without selection
    // listeners doesn't scroll to a tapped item either.
    if (m_blockInput || m_selectionEvent.PersistentListenerCount() + m_selectionEvent.ListenerCount() == 0 ||
        (group && !group->EffectiveInteractable()) || m_isDragging || m_inputSpeed > m_maxSelectionSpeed)
        return false;
    Engine::RectTransform* selectionArea = m_selectionRectTransform.Get();
    if (!selectionArea || !RectTransformExtensions::ToWorldSpaceRect(*selectionArea).Contains(pointer))
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
        {
            Engine::RectTransform* item = m_items[i].Get();
            if (item && item->GetSceneObject()->ActiveInHierarchy() &&
                RectTransformExtensions::ToWorldSpaceRect(*item).Contains(pointer))
            {
                m_autoScrollIndex = static_cast<int>(i);
                break;
            }
        }
        // With the speed at 0 and the pointer already marked as up, Update goes on to AutoScroll
        // in this same frame; UserScroll would clear the index just set.
        m_inputSpeed = 0;
        return false;
    }
    int selected = GetSelectedChildIndex();
    Engine::RectTransform* centred =
        selected >= 0 ? m_items[static_cast<std::size_t>(selected)].Get() : nullptr;
    auto* entry = centred ? centred->GetComponent<ListEntry>() : nullptr;
    // An item without a ListEntry counts as selectable.
    return !(entry && entry->IsLocked());
}

float ScrollList::ContainerY() const
{
    Engine::RectTransform* container = m_itemContainer.Get();
    return container ? container->AnchoredPosition().y : 0.0f;
}

void ScrollList::SetContainerY(float y)
{
    if (Engine::RectTransform* container = m_itemContainer.Get())
        container->SetAnchoredPosition({container->AnchoredPosition().x, y});
}

} // namespace Brindlet::UI
