/*
 * Keeps a mixer group's linear volume, converts it to and from decibels and multiplies it up the
 * parent chain. FromJson builds a group from a file and loads its parent through Resources, which
 * can lead back into FromJson. Loops are refused both while files are read and in SetParent,
 * because EffectiveVolume walks the chain until it finds no parent.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/text/Json.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine
{
namespace
{

constexpr float SILENT_DECIBELS = -80.0f;

/// The ".mixer" files being read right now, so a parent chain that loops back is caught.
std::set<std::string>& FilesBeingRead()
{
    static std::set<std::string> paths;
    return paths;
}

} // namespace

AudioMixerGroup::AudioMixerGroup(std::string name, float volume)
    : Asset(std::move(name)), m_volume(Mathf::Clamp01(volume))
{
}

std::unique_ptr<AudioMixerGroup> AudioMixerGroup::FromJson(const std::string& path, const Bytes& bytes)
{
    Result<Json> document = JsonText::Parse(ToText(bytes));
    if (!document || !document->is_object())
    {
        Log::Error("AudioMixerGroup: '" + path + "' is no JSON object.");
        return nullptr;
    }
    // "Audio/Master" gives "Master". Without a separator npos + 1 wraps to 0, so the whole path is
    // the name.
    auto group = std::make_unique<AudioMixerGroup>(path.substr(path.find_last_of("/\\") + 1));
    if (auto volume = document->find("volume"); volume != document->end() && volume->is_number())
        group->SetVolume(volume->get<float>());
    // Read second, so it wins when a file has both keys.
    if (auto decibels = document->find("volumeDecibels");
        decibels != document->end() && decibels->is_number())
        group->SetVolumeDecibels(decibels->get<float>());
    auto parent = document->find("parent");
    if (parent == document->end() || !parent->is_string())
        return group;
    std::string parentPath = parent->get<std::string>();
    if (parentPath == path || FilesBeingRead().count(parentPath))
    {
        Log::Error("AudioMixerGroup: the parent chain of '" + path + "' loops back on itself.");
        return nullptr;
    }
    // Marks this file while its parent loads. If A names B and B names A, reading B finds A in the
    // set and fails, and then A fails as well.
    FilesBeingRead().insert(path);
    AudioMixerGroup* parentGroup = Resources::Load<AudioMixerGroup>(parentPath);
    // Removed whether or not the parent loaded, so a later read of this path isn't mistaken for a
    // loop.
    FilesBeingRead().erase(path);
    if (!parentGroup)
        return nullptr;
    group->SetParent(parentGroup);
    return group;
}

void AudioMixerGroup::SetVolume(float volume)
{
    m_volume = Mathf::Clamp01(volume);
}

float AudioMixerGroup::VolumeDecibels() const
{
    // The logarithm of 0 is minus infinity, so silence is answered separately. A volume of 0.5
    // gives about -6 dB.
    if (m_volume <= 0.0f)
        return SILENT_DECIBELS;
    return std::max(SILENT_DECIBELS, 20.0f * std::log10(m_volume));
}

void AudioMixerGroup::SetVolumeDecibels(float decibels)
{
    // -20 dB gives 0.1, and anything above 0 dB is held at 1.
    m_volume = decibels <= SILENT_DECIBELS ? 0.0f : Mathf::Clamp01(std::pow(10.0f, decibels / 20.0f));
}

float AudioMixerGroup::EffectiveVolume() const
{
    float volume = m_volume;
    for (const AudioMixerGroup* group = Parent(); group; group = group->Parent())
        volume *= group->m_volume;
    return volume;
}

bool AudioMixerGroup::SetParent(AudioMixerGroup* parent)
{
    // Starts at parent itself, so a group can't feed itself either. A null parent skips the loop
    // and clears the link.
    for (const AudioMixerGroup* group = parent; group; group = group->Parent())
        if (group == this)
        {
            Log::Error("AudioMixerGroup: '" + Name() + "' can't feed '" + parent->Name() +
                           "': the chain would loop back to it.",
                       this);
            return false;
        }
    m_parent = parent;
    return true;
}

} // namespace Engine
