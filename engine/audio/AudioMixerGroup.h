#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Asset.h"
#include "engine/crypto/Bytes.h"

#include <memory>
#include <string>

namespace Engine
{

/// A named volume that audio sources play through; a group may feed a parent group, and what is heard
/// is the product of the volumes up the chain. Resources load groups from ".mixer" JSON files:
/// {"volume": 0.8, "parent": "Audio/Master"} (or "volumeDecibels": -6 in place of "volume").
class AudioMixerGroup : public Asset
{
public:
    explicit AudioMixerGroup(std::string name = "Master", float volume = 1.0f);

    /// The group a ".mixer" file describes, or null with an error logged.
    static std::unique_ptr<AudioMixerGroup> FromJson(const std::string& path, const Bytes& bytes);

    // Volume
    /// 0..1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// The volume in decibels; -80 dB and below is silence, 0 dB the full volume.
    float VolumeDecibels() const;
    void SetVolumeDecibels(float decibels);
    /// The product of this group's volume and those of its parents.
    float EffectiveVolume() const;

    // Chain
    AudioMixerGroup* Parent() const { return m_parent.Get(); }
    /// Feeds this group into parent (null: none). A parent that would close a loop is refused with an error.
    bool SetParent(AudioMixerGroup* parent);

private:
    float m_volume = 1.0f;
    Ref<AudioMixerGroup> m_parent;
};

} // namespace Engine
