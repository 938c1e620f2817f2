/*
 * Turns touches, mouse and keys into calls on the handler interfaces of UI objects. Once per
 * DispatchEvents each finger or mouse button goes through Process, which finds the graphic under
 * it and then handles hovering, press, release or drag, and scrolling; pointers that no longer
 * report are released and dropped, and the selected object gets its key events last. A press that
 * hits no UI is passed on to the colliders. Handlers may destroy objects or change the selection,
 * so targets are held as Refs and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UISystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/ICancelHandler.h"
#include "engine/input/IDeselectHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IInitializePotentialDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/IScrollHandler.h"
#include "engine/input/ISelectHandler.h"
#include "engine/input/ISubmitHandler.h"
#include "engine/input/IUpdateSelectedHandler.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <vector>

namespace Engine
{
namespace
{

/// How often one drag may be handed on within a frame (a handler handing it back and forth stops there).
constexpr int MAX_HAND_OFFS = 4;

/// The nearest object at or above both, or null.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b)
{
    // When either object is null the result is null too, which lets EnterAndExit walk the other
    // one's chain up to its top.
    for (SceneObject* x = a; x; x = x->Parent())
        for (SceneObject* y = b; y; y = y->Parent())
            if (x == y)
                return x;
    return nullptr;
}

/// A plain pointer for the colliders: where and which button.
PointerEventData ForColliders(const PointerEventData& pointer)
{
    PointerEventData plain;
    plain.position = pointer.position;
    plain.button = pointer.button;
    return plain;
}

} // namespace

EventSystem::EventSystem()
{
    // The colliders hear of presses through this system from now on, so none is handed over twice.
    Runtime::Current().System<PointerEvents>().SetReadsInput(false);
}

EventSystem& EventSystem::Current()
{
    return Runtime::Current().System<EventSystem>();
}

EventSystem* EventSystem::Find()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<EventSystem>() : nullptr;
}

Graphic* EventSystem::RaycastUi(const Vector2& screenPoint)
{
    UISystem* ui = UISystem::Find();
    if (!ui)
        return nullptr;
    std::vector<Canvas*> canvases = ui->RootCanvases();
    // The list is walked from its end and the first canvas with a hit wins, so a later canvas
    // covers the earlier ones.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    {
        Graphic* front = nullptr;
        // The walk runs in drawing order and each hit replaces the one before, so the graphic left
        // in front is the one drawn last.
        CanvasWalker::Walk(**canvas,
                           [&](Graphic& graphic, const CanvasWalker::State& state)
                           {
                               if (!graphic.RaycastTarget() || !state.blocksRaycasts)
                                   return;
                               const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
                               // The masks' cut holds only for maskable graphics; others can be
                               // hit outside it.
                               if (maskable && maskable->Maskable() && state.clip &&
                                   !state.clip->Contains(screenPoint))
                                   return;
                               if (graphic.Raycast(screenPoint, state.localToScreen))
                                   front = &graphic;
                           });
        if (front)
            return front;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() const
{
    // Id -1 is the left mouse button and 0 upwards are fingers. The other mouse buttons have lower
    // ids and never record what they hover over.
    for (const auto& [id, pointer] : m_pointers)
        if ((id == -1 || id >= 0) && pointer.enter)
            return true;
    return false;
}

SceneObject* EventSystem::CurrentSelectedGameObject() const
{
    return m_selected.Get();
}

void EventSystem::SetSelectedGameObject(SceneObject* selected)
{
    SceneObject* old = m_selected.Get();
    if (old == selected)
        return;
    // Stored before the handlers run, so OnDeselect already sees the new selection.
    m_selected = selected;
    if (old)
        ExecuteEvents::Execute(old, &IDeselectHandler::OnDeselect);
    // OnDeselect may have selected something else or destroyed the new object; then this OnSelect
    // is left out.
    if (selected && m_selected.Get() == selected)
        ExecuteEvents::Execute(selected, &ISelectHandler::OnSelect);
}

void EventSystem::DispatchEvents()
{
    if (!m_enabled)
        return;
    // Process sets the mark again for each pointer that reports in this pass; those left unmarked
    // are dropped below.
    for (auto& [id, pointer] : m_pointers)
        pointer.seen = false;
    const std::vector<Touch>& touches = InputSystem::Current().Touches();
    // Any touch shuts out the mouse for this pass. Its pointers then stay unmarked, so a mouse
    // button held at that moment is released below.
    if (!touches.empty())
        for (const Touch& touch : touches)
            Process(touch.fingerId, 0, touch.position, touch.phase == TouchPhase::Began,
                    touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled, {});
    else
    {
        Vector3 mouse = Input::MousePosition();
        // Buttons 0, 1 and 2 become the ids -1, -2 and -3, clear of the finger ids. Only button 0
        // carries the scroll, so one turn of the wheel is not delivered once per button.
        for (int button = 0; button < PointerEvents::BUTTON_COUNT; ++button)
            Process(-1 - button, button, {mouse.x, mouse.y}, Input::GetMouseButtonDown(button),
                    Input::GetMouseButtonUp(button), button == 0 ? Input::MouseScrollDelta() : Vector2());
    }
    for (auto pointer = m_pointers.begin(); pointer != m_pointers.end();)
    {
        if (pointer->second.seen)
        {
            ++pointer;
            continue;
        }
        // Must come before the erase, because the closing events still use the pointer's data.
        Forget(pointer->second);
        pointer = m_pointers.erase(pointer);
    }
    ProcessKeys();
}

void EventSystem::Process(int id, int button, const Vector2& position, bool pressed, bool released,
                          const Vector2& scroll)
{
    // Has to be asked before the lookup below, which inserts a missing entry. A new pointer gets a
    // zero delta instead of a jump from the origin.
    bool known = m_pointers.count(id) > 0;
    Pointer& pointer = m_pointers[id];
    pointer.seen = true;
    PointerEventData& data = pointer.data;
    data.delta = known ? position - data.position : Vector2();
    data.position = position;
    data.button = button;
    data.pointerId = id;
    data.scrollDelta = scroll;
    if (Camera* camera = Camera::Main())
        data.worldPosition = camera->ScreenToWorldPoint({position.x, position.y, 0});
    Graphic* graphic = RaycastUi(position);
    SceneObject* over = graphic ? graphic->GetSceneObject() : nullptr;
    // The mouse's other buttons share the left button's hovering.
    if (id == -1 || id >= 0)
        EnterAndExit(pointer, over);
    // Press comes before release, so a tap that begins and ends within one frame still gives both
    // and can click.
    if (pressed)
        Press(pointer, over);
    if (released)
    {
        Release(pointer, over);
        // A lifted finger is over nothing any more.
        if (id >= 0)
            EnterAndExit(pointer, nullptr);
    }
    else if (pointer.held)
        Drag(pointer);
    if ((scroll.x != 0 || scroll.y != 0) && over)
        ExecuteEvents::ExecuteHierarchy(over, &IScrollHandler::OnScroll, Filled(pointer));
}

void EventSystem::EnterAndExit(Pointer& pointer, SceneObject* over)
{
    SceneObject* old = pointer.enter.Get();
    if (old == over)
        return;
    // Objects at or above the common ancestor hear nothing: moving from one child of a panel to
    // its sibling exits the first and enters the second, while the panel stays entered.
    SceneObject* common = CommonAncestor(old, over);
    // Both chains are collected before any handler runs, since a handler may destroy or move
    // objects and so change the parents being followed.
    std::vector<Ref<SceneObject>> leaving, entering;
    for (SceneObject* object = old; object && object != common; object = object->Parent())
        leaving.emplace_back(object);
    for (SceneObject* object = over; object && object != common; object = object->Parent())
        entering.emplace_back(object);
    for (const Ref<SceneObject>& object : leaving)
        ExecuteEvents::Execute(object.Get(), &IPointerExitHandler::OnPointerExit, Filled(pointer));
    // Changes between the two rounds: exit handlers still get the old object as pointerEnter,
    // enter handlers the new one. Both rounds run from the innermost object outwards.
    pointer.enter = over;
    for (const Ref<SceneObject>& object : entering)
        ExecuteEvents::Execute(object.Get(), &IPointerEnterHandler::OnPointerEnter, Filled(pointer));
}

void EventSystem::Press(Pointer& pointer, SceneObject* over)
{
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.delta = Vector2();
    pointer.held = true;
    pointer.press = pointer.rawPress = pointer.drag = nullptr;
    if (!over)
    {
        // A press beside the UI clears the selection. The colliders' answer is kept, so that
        // Release tells them of the release only if they took the press.
        SetSelectedGameObject(nullptr);
        pointer.toColliders = Runtime::Current().System<PointerEvents>().Press(ForColliders(data));
        return;
    }
    // The nearest object at or above the hit that can be selected. Without one this is null, and
    // the press clears the selection.
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != CurrentSelectedGameObject())
        SetSelectedGameObject(selectable);
    pointer.rawPress = over;
    SceneObject* press =
        ExecuteEvents::ExecuteHierarchy(over, &IPointerDownHandler::OnPointerDown, Filled(pointer));
    // When nothing takes the press itself, the nearest click handler stands in, so a control that
    // handles only clicks can still be clicked.
    pointer.press = press ? press : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    pointer.drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = pointer.drag.Get())
    {
        ExecuteEvents::Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                               Filled(pointer));
        // The handler may have put another object, or null, into pointerDrag. It is read back here
        // because the next Filled would overwrite it with pointer.drag.
        pointer.drag = data.pointerDrag;
    }
}

void EventSystem::Release(Pointer& pointer, SceneObject* over)
{
    pointer.held = false;
    if (pointer.toColliders)
    {
        pointer.toColliders = false;
        Runtime::Current().System<PointerEvents>().Release(ForColliders(pointer.data));
    }
    PointerEventData& data = pointer.data;
    if (SceneObject* press = pointer.press.Get())
    {
        // The object that took the press gets the up event wherever the pointer is now. A click
        // also needs it to be the nearest click handler at or above the release point, so sliding
        // off a button before letting go does not click it.
        ExecuteEvents::Execute(press, &IPointerUpHandler::OnPointerUp, Filled(pointer));
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The press is read again because OnPointerUp may have destroyed the object.
        if (pointer.press.Get() == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute(clickHandler, &IPointerClickHandler::OnPointerClick, Filled(pointer));
    }
    // A drag target that never got past the threshold was not sent a begin, so it gets no end
    // either.
    if (SceneObject* drag = pointer.drag.Get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, &IEndDragHandler::OnEndDrag, Filled(pointer));
    data.dragging = false;
    data.eligibleForClick = false;
    pointer.press = pointer.rawPress = pointer.drag = nullptr;
}

void EventSystem::Drag(Pointer& pointer)
{
    PointerEventData& data = pointer.data;
    // Without movement nothing is sent, so a pointer held still during a drag causes no OnDrag.
    if (!pointer.drag || (data.delta.x == 0 && data.delta.y == 0))
        return;
    if (!data.dragging)
    {
        // Measured from the press position, not from the last frame, so slow movement adds up.
        // Squares are compared to spare the root: a move of (3, 4) is 25, a distance of 5.
        bool far = (data.position - data.pressPosition).SqrMagnitude() >= DRAG_THRESHOLD * DRAG_THRESHOLD;
        if (data.useDragThreshold && !far)
            return;
        data.dragging = true;
        // A begin handler can pass the drag on by changing pointerDrag. The new target then gets
        // its own OnBeginDrag, until one keeps the drag, it becomes null or the limit is reached.
        for (int handOffs = 0; handOffs < MAX_HAND_OFFS; ++handOffs)
        {
            SceneObject* drag = pointer.drag.Get();
            if (!drag)
                break;
            ExecuteEvents::Execute(drag, &IBeginDragHandler::OnBeginDrag, Filled(pointer));
            if (data.pointerDrag == drag)
                break;
            pointer.drag = data.pointerDrag;
        }
    }
    // A drag that belongs to another object takes the press away: a button inside a dragged list
    // gets its up event now and no click later. When the pressed object is itself the drag target,
    // it keeps the press.
    if (SceneObject* press = pointer.press.Get(); press && press != pointer.drag.Get())
    {
        ExecuteEvents::Execute(press, &IPointerUpHandler::OnPointerUp, Filled(pointer));
        data.eligibleForClick = false;
        pointer.press = pointer.rawPress = nullptr;
    }
    if (SceneObject* drag = pointer.drag.Get())
    {
        ExecuteEvents::Execute(drag, &IDragHandler::OnDrag, Filled(pointer));
        pointer.drag = data.pointerDrag;
    }
}

void EventSystem::ProcessKeys()
{
    // The selection is read anew before each of the three events, since a handler may have changed
    // or destroyed it. If OnUpdateSelected selects another object, that one gets the submit.
    if (SceneObject* selected = m_selected.Get())
        ExecuteEvents::Execute(selected, &IUpdateSelectedHandler::OnUpdateSelected);
    if (SceneObject* selected = m_selected.Get(); selected && Input::GetButtonDown("Submit"))
        ExecuteEvents::Execute(selected, &ISubmitHandler::OnSubmit);
    if (SceneObject* selected = m_selected.Get(); selected && Input::GetButtonDown("Cancel"))
        ExecuteEvents::Execute(selected, &ICancelHandler::OnCancel);
}

PointerEventData& EventSystem::Filled(Pointer& pointer)
{
    // Copies the Refs into the raw pointers handed to handlers. Calling it afresh for every event
    // makes objects destroyed by an earlier handler show up as null.
    PointerEventData& data = pointer.data;
    data.pointerEnter = pointer.enter.Get();
    data.pointerPress = pointer.press.Get();
    data.rawPointerPress = pointer.rawPress.Get();
    data.pressed = data.rawPointerPress;
    data.pointerDrag = pointer.drag.Get();
    return data;
}

void EventSystem::Forget(Pointer& pointer)
{
    // A pointer that vanishes while held still finishes its press and drag, with the object last
    // entered taken as the place of release. Only then is it moved off everything, as Release
    // needs that object.
    if (pointer.held)
        Release(pointer, pointer.enter.Get());
    EnterAndExit(pointer, nullptr);
}

} // namespace Engine
