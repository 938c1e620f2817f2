/*
 * Connects the audio types to the reflection registry and the resource loader. RegisterAudioTypes
 * binds each file extension to an adapter that turns a file's bytes into an asset.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavReader.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine
{
namespace
{

std::unique_ptr<Asset> LoadClip(const std::string& name, const Bytes& bytes)
{
    // The reader reports a failure as text; it is logged here with the asset's name, and the
    // caller gets null.
    Result<std::unique_ptr<AudioClip>> clip = WavReader::Read(name, bytes);
    if (!clip)
    {
        Log::Error("AudioClip: '" + name + "' is no usable WAV file: " + clip.Error() + ".");
        return nullptr;
    }
    return std::move(clip).Value();
}

std::unique_ptr<Asset> LoadMixerGroup(const std::string& name, const Bytes& bytes)
{
    return AudioMixerGroup::FromJson(name, bytes);
}

} // namespace

void RegisterAudioTypes()
{
    // These calls are made for their effect of describing the type, so their results are dropped.
    TypeInfo::Of<AudioClip>();
    TypeInfo::Of<AudioMixerGroup>();
    TypeInfo::Of<AudioSource>();
    TypeInfo::Of<AudioListener>();
    Resources::RegisterLoader(typeid(AudioClip), {".wav"}, LoadClip);
    Resources::RegisterLoader(typeid(AudioMixerGroup), {".mixer"}, LoadMixerGroup);
}

} // namespace Engine
