#pragma once

namespace Engine
{

/// Makes the UI's component kinds known by name (scene files name them, "Engine.RectTransform" among the
/// transforms). RegisterEngineTypes calls it with the other areas' registrations.
void RegisterUITypes();

} // namespace Engine
