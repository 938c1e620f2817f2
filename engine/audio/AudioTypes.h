#pragma once

namespace Engine
{

/// Makes the audio components and assets known by name (scene files name them) and registers the loaders
/// of ".wav" clips and ".mixer" mixer groups. RegisterEngineTypes calls it with the other areas'
/// registrations.
void RegisterAudioTypes();

} // namespace Engine
