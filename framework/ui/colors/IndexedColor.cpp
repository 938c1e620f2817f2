/*
 * Resolves a palette position to a colour on each read and tells subscribers when the palette
 * changes. ColorManager calls PrepareTransition under the old palette and Update under the new
 * one; a timed Update starts a routine that blends from the recorded colour to the new one.
 */
#include "framework/ui/colors/IndexedColor.h"

#include "framework/ui/colors/ColorManager.h"
#include "framework/ui/colors/ColorPalette.h"

#include "framework/core/math/ZemuMath.h"
#include "framework/core/singletons/RoutineRunner.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::Colors
{

IndexedColor::IndexedColor() : m_registered(true)
{
    ColorManager::Register(this);
}

// m_registered stays false, so the destructor leaves the registry alone.
IndexedColor::IndexedColor(int index) : m_index(index) {}

IndexedColor::~IndexedColor()
{
    // The routine uses this object's members, so it must not outlive the object.
    if (m_transitionRoutine.IsRunning())
        RoutineRunner::Stop(m_transitionRoutine);
    if (m_registered)
        ColorManager::Unregister(this);
}

void IndexedColor::Describe(Engine::TypeBuilder<IndexedColor>& type)
{
    type.Field("_index", &IndexedColor::m_index);
}

Engine::Color IndexedColor::CurrentColor() const
{
    const ColorPalette* palette = ColorManager::CurrentPalette();
    if (!palette || m_index < 0 || m_index >= static_cast<int>(palette->Colors().size()))
        return Engine::Color::White();
    return palette->Colors()[static_cast<std::size_t>(m_index)].color;
}

Engine::Color IndexedColor::ToColor(const IndexedColor* colour)
{
    return colour ? colour->CurrentColor() : Engine::Color{0, 0, 0, 0};
}

void IndexedColor::PrepareTransition()
{
    if (m_transitionRoutine.IsRunning())
        RoutineRunner::Stop(m_transitionRoutine);
    m_transitionRoutine = {};
    m_transitionBaseColor = CurrentColor();
}

void IndexedColor::Update(float transitionDuration)
{
    if (onColorChanged.Empty())
        return;
    // Zero has to be handled here: the loop in Transition would not run even once for it, and
    // nothing would be reported.
    if (transitionDuration <= 0)
    {
        onColorChanged.Invoke(CurrentColor());
        return;
    }
    m_transitionRoutine = RoutineRunner::Run(Transition(transitionDuration));
}

Engine::Routine IndexedColor::Transition(float duration)
{
    float elapsed = 0;
    // The target is read once, at the start, when the new palette is already current.
    Engine::Color target = CurrentColor();
    while (elapsed < duration)
    {
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // With a duration of 0.5 and frames of 0.2 seconds, elapsed reaches 0.2, 0.4 and 0.6,
        // giving fractions 0.4, 0.8 and, clamped, 1. The last report therefore lands on the
        // target.
        onColorChanged.Invoke(Helpers::ZemuMath::Lerp(m_transitionBaseColor, target,
                                                      std::clamp(elapsed / duration, 0.0f, 1.0f)));
    }
}

} // namespace Zemu::Colors
