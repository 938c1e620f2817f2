/*
 * Checks that the settings behind Screen, AudioSystem and AssetFolders belong to the innermost
 * living Runtime: a nested one starts from the defaults, and its end brings the outer one's values
 * back.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/files/AssetFolders.h"
#include "engine/rendering/Screen.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(RuntimeState, EachRuntimeStartsFromTheDefaultsAndKeepsItsOwnValues)
{
    Runtime outer;
    // Read before the root is changed, so that the inner runtime can be compared with the default
    // and not with the outer value.
    std::string searched = AssetFolders::Root();
    Screen::SetSize(400, 200);
    Screen::SetSafeArea({10, 10, 380, 180});
    AudioSystem::SetSettings({AudioOutput::None, 4});
    AssetFolders::SetRoot("/outer/assets");
    {
        Runtime inner;
        EXPECT_EQ(Screen::Width(), 1280);
        EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1280, 720));
        EXPECT_EQ(AudioSystem::Settings().output, AudioOutput::Default);
        EXPECT_EQ(AssetFolders::Root(), searched);
        Screen::SetSize(800, 600);
        AssetFolders::SetRoot("/inner/assets");
    }
    EXPECT_EQ(Screen::Width(), 400);
    EXPECT_EQ(Screen::SafeArea(), Rect(10, 10, 380, 180));
    EXPECT_EQ(AudioSystem::Settings().channelCount, 4);
    EXPECT_EQ(AssetFolders::Root(), "/outer/assets");
}

} // namespace
