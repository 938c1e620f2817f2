/*
 * Runs the screenshot component in a scripted scene, presses keys and looks at the log and the
 * files in the persistent data folder. Launch must come before the key presses, since it creates
 * the component and runs the frame in which it starts. PressG plays a full press and release, and
 * IsScreenPicture then decodes a saved file to compare its size with the screen's.
 */
#include "game/developer/Screenshooter.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PersistentData.h"
#include "engine/rendering/Texture.h"

#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Engine::KeyCode;
using testing::ElementsAre;

class ScreenshooterTest : public Support::GameFixture
{
protected:
    /// A Screenshooter in the scene, started.
    Screenshooter* Launch()
    {
        auto* made = Engine::SceneObject::Create("Screenshooter")->AddComponent<Screenshooter>();
        Frames(1);
        return made;
    }
    /// Presses G in the next frame and lets it go in the one after.
    void PressG()
    {
        // Keys are scripted by frame number, so both events are entered before the two frames run.
        // With the release included, the next call is a new press and not a key still held.
        long long frame = Engine::ScriptedInput::NextFrame();
        Script().PressKey(KeyCode::G, frame);
        Script().ReleaseKey(KeyCode::G, frame + 1);
        Frames(2);
    }
    static std::string File(const std::string& name) { return Engine::PersistentData::Path() + "/" + name; }
    /// Whether the file holds a picture of the whole screen.
    static bool IsScreenPicture(const std::string& name)
    {
        Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(File(name));
        if (!bytes)
            return false;
        Engine::Result<std::unique_ptr<Engine::Texture>> picture = Engine::Texture::Decode(name, *bytes);
        return picture && picture.Value()->Width() == WIDTH && picture.Value()->Height() == HEIGHT;
    }

    // Exists before the test body calls Launch, so the message about the storage folder is
    // captured too.
    Engine::LogCapture log;
};

TEST_F(ScreenshooterTest, ThreePressesOfGSaveThreeNumberedPicturesInTheDataFolder)
{
    Launch();
    for (int press = 0; press < 3; ++press)
        PressG();
    Frames(3);
    // The logged number is the count after the picture and the file number the count before it:
    // "Screenshot: 1" belongs to Brindlet_0.jpg.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Info),
                ElementsAre("Screenshots stored at: " + Engine::PersistentData::Path(), "Tacking Screenshot",
                            "Screenshot: 1", "Tacking Screenshot", "Screenshot: 2", "Tacking Screenshot",
                            "Screenshot: 3"));
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
    for (const char* name : {"Brindlet_0.jpg", "Brindlet_1.jpg", "Brindlet_2.jpg"})
        EXPECT_TRUE(IsScreenPicture(name)) << name;
    EXPECT_FALSE(Engine::FileSystem::Exists(File("Brindlet_3.jpg")));
}

TEST_F(ScreenshooterTest, EveryLaunchCountsFromZeroAgainAndOverwritesOlderPictures)
{
    // Plain text can't be decoded as a picture, so the check at the end passes only if the file
    // was replaced.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(File("Brindlet_0.jpg"), "an older picture"));
    Screenshooter* first = Launch();
    PressG();
    EXPECT_EQ(first->Count(), 1);
    // The first component has to be gone before the second starts, or both could answer the next
    // G.
    Engine::Object::Destroy(first->GetSceneObject());
    Frames(1);

    Screenshooter* second = Launch();
    EXPECT_EQ(second->Count(), 0);
    PressG();
    EXPECT_EQ(second->Count(), 1);
    EXPECT_TRUE(IsScreenPicture("Brindlet_0.jpg"));
    EXPECT_FALSE(Engine::FileSystem::Exists(File("Brindlet_1.jpg")));
}

TEST_F(ScreenshooterTest, OtherKeysTakeNoPicture)
{
    Launch();
    long long frame = Engine::ScriptedInput::NextFrame();
    Script().PressKey(KeyCode::H, frame);
    Script().PressKey(KeyCode::S, frame);
    Frames(3);
    EXPECT_FALSE(Engine::FileSystem::Exists(File("Brindlet_0.jpg")));
}

} // namespace
