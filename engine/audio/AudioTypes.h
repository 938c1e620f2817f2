#pragma once

namespace Engine
{

/// Makes the audio components and assets known by name (scene files name them) and registers the loaders
/// of ".wav" clips and ".mixer" mixer groups. Called once at start-up, beside RegisterEngineTypes.
void RegisterAudioTypes();

} // namespace Engine
