#pragma once

namespace Engine
{

/// Makes the UI's component kinds known by name (scene files name them, "Engine.RectTransform" among the
/// transforms). The game calls it once at start-up, beside RegisterEngineTypes.
void RegisterUITypes();

} // namespace Engine
