/*
 * Checks that a sound manager fades the listener volume between 0 and 1 when mute is switched. The
 * tests build a manager through AddManager, then step the fixture's runtime in fixed frames while
 * reading AudioListener. Audio settings are static, so the fixture selects silent output first and
 * puts default settings back when it is destroyed.
 */
#include "framework/services/sound/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Zemu::Sound::SoundManager;

namespace
{

/// Frames of 1/60 s on silent audio.
class SoundManagerTest : public Support::ServicesFixture
{
protected:
    SoundManagerTest() { AudioSystem::SetSettings({AudioOutput::None, 4}); }
    ~SoundManagerTest() override { AudioSystem::SetSettings({}); }

    SoundManager* AddManager(float fadeDuration)
    {
        // The object stays inactive until the duration is set, so the manager does not come alive
        // with another one.
        SceneObject* object = SceneObject::Create("Sound");
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        manager->SetMuteFadeDuration(fadeDuration);
        object->SetActive(true);
        return manager;
    }
    /// Frames until the listener volume reaches volume, at most limit.
    int FramesUntil(float volume, int limit = 100)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            runtime.Advance(1.0 / 60);
            if (AudioListener::Volume() == volume)
                return frame;
        }
        return -1;
    }
};

TEST_F(SoundManagerTest, FadesTheListenerToMuteAndBackOverExactlyTheDuration)
{
    SoundManager* manager = AddManager(0.5f);
    EXPECT_FALSE(manager->IsMuted());
    manager->SetIsMuted(true);
    // 0.5 s at 60 frames a second is 30 frames; the exact float comparison in FramesUntil needs
    // the fade to land on its target.
    EXPECT_EQ(FramesUntil(0), 30);
    manager->SetIsMuted(false);
    EXPECT_EQ(FramesUntil(1), 30);
    runtime.Advance(1.0 / 60);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(SoundManagerTest, AFadeOfNoDurationJumps)
{
    SoundManager* manager = AddManager(0);
    manager->SetIsMuted(true);
    EXPECT_EQ(FramesUntil(0), 1);
}

TEST_F(SoundManagerTest, StartsMutedWhenTheListenerIsSilent)
{
    // Set before the manager exists, because its first mute state comes from the listener.
    AudioListener::SetVolume(0);
    EXPECT_TRUE(AddManager(0.5f)->IsMuted());
    runtime.AdvanceFrames(40, 1.0 / 60);
    EXPECT_EQ(AudioListener::Volume(), 0);
}

} // namespace
