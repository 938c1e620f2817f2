#pragma once

#include "engine/base/Ref.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"

#include <map>

namespace Engine
{

class Graphic;
class SceneObject;

/// Hands the pointers and the keys to the UI of one runtime (made on first use, by the first canvas).
/// Each frame, for the mouse (or, while fingers touch the screen, for each touch; a touch counts as the
/// left button) it finds the front-most UI graphic under the pointer that catches it (RaycastUi) and sends
/// pointer enter and exit to the objects the pointer comes over and leaves, down to the nearest down handler
/// at or above the graphic's object (the nearest click handler takes the press when there is none), up to
/// that object on release and click when the release is over the same click handler, initialize-drag,
/// begin-drag, drag and end-drag to the nearest drag handler (a begin-drag handler may hand the drag on by
/// setting pointerDrag), and scroll to the nearest scroll handler. A press over no UI graphic goes on to the
/// 2D colliders (PointerEvents) and its release follows it there. A press selects the nearest select
/// handler (or nothing); the selected object hears submit and cancel (the named buttons "Submit" and
/// "Cancel") and is updated once per frame.
class EventSystem : public EngineSystem
{
public:
    /// How far, in pixels, a pressed pointer moves before it drags.
    static constexpr float DRAG_THRESHOLD = 10;

    EventSystem();

    /// The current runtime's event system, made on first use.
    static EventSystem& Current();
    /// The current runtime's event system, or null when none was made (or there is no runtime).
    static EventSystem* Find();

    // Raycasting
    /// The front-most graphic under screenPoint that catches the pointer: a raycast target on an active
    /// object under a root canvas (later canvases and higher sorting orders first, then the graphics drawn
    /// last), whose canvas groups block raycasts, inside its masks; null when there is none.
    static Graphic* RaycastUi(const Vector2& screenPoint);
    /// True when the mouse (or the first touch) is over a UI graphic that catches it.
    bool IsPointerOverUi() const;

    // Selection
    /// Null when nothing is selected (or it was destroyed).
    SceneObject* CurrentSelectedGameObject() const;
    /// Deselects the selected object and selects selected (null selects nothing); nothing when it is
    /// already selected.
    void SetSelectedGameObject(SceneObject* selected);

    /// False stops the UI's event handling (and hands nothing on to the colliders).
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    void DispatchEvents() override;

private:
    /// What one pointer holds from frame to frame.
    struct Pointer
    {
        PointerEventData data;
        Ref<SceneObject> enter;
        Ref<SceneObject> press;
        Ref<SceneObject> rawPress;
        Ref<SceneObject> drag;
        bool held = false;
        /// The press went on to the 2D colliders.
        bool toColliders = false;
        bool seen = false;
    };

    /// One frame of pointer id at screen position.
    void Process(int id, int button, const Vector2& position, bool pressed, bool released,
                 const Vector2& scroll);
    void EnterAndExit(Pointer& pointer, SceneObject* over);
    void Press(Pointer& pointer, SceneObject* over);
    void Release(Pointer& pointer, SceneObject* over);
    void Drag(Pointer& pointer);
    void ProcessKeys();
    /// The pointer's data with its objects filled in from the held ones.
    static PointerEventData& Filled(Pointer& pointer);
    /// Ends a pointer that is gone (a lifted finger): exits what it was over.
    void Forget(Pointer& pointer);

    std::map<int, Pointer> m_pointers;
    Ref<SceneObject> m_selected;
    bool m_enabled = true;
};

} // namespace Engine
