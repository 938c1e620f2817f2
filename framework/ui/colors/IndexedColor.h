#pragma once

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Zemu::Colors
{

/// A colour named by its position in a palette: its colour is that position in the current palette. Made
/// without an index (as stored ones are) it joins ColorManager's registry and reports every palette switch
/// to its subscribers, at once or through a smooth timed transition; it leaves the registry when destroyed.
class IndexedColor
{
public:
    /// Registered.
    IndexedColor();
    /// Not registered: it follows the current palette when read but hears of no switch.
    explicit IndexedColor(int index);
    IndexedColor(const IndexedColor&) = delete;
    IndexedColor& operator=(const IndexedColor&) = delete;
    ~IndexedColor();

    static void Describe(Engine::TypeBuilder<IndexedColor>& type);

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    /// The current palette's colour at the index; white without a palette or outside its colours.
    Engine::Color CurrentColor() const;
    operator Engine::Color() const { return CurrentColor(); }
    /// The colour of colour; transparent black for none.
    static Engine::Color ToColor(const IndexedColor* colour);

    // Palette switches
    /// Stops a running transition and remembers the present colour as the start of the next one.
    void PrepareTransition();
    /// Reports CurrentColor to the subscribers at once (duration 0 or less) or over transitionDuration
    /// seconds of game time; nothing without subscribers.
    void Update(float transitionDuration = 0);

    Engine::Event<Engine::Color> onColorChanged;

private:
    Engine::Routine Transition(float duration);

    int m_index = 0;
    Engine::RoutineHandle m_transitionRoutine;
    Engine::Color m_transitionBaseColor;
    bool m_registered = false;
};

} // namespace Zemu::Colors
