/*
 * Checks the rows for parts and levels against a level controller that reads a small save file. A
 * test first calls StartWithDone, then makes an entry, whose labels and images are kept in the
 * fixture's members for the checks. Part rows are activated by their helper, level rows by the
 * test itself, because activation is what loads a level's preview.
 */
#include "game/menus/LevelEntry.h"
#include "game/menus/PartEntry.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/VectorCanvas.h"
#include "engine/rendering/VectorSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include "game/flow/LevelFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

/// Part 1 of two levels, part 2 of one; the save file says which levels are done.
class ListEntryTest : public Support::LevelFixture
{
protected:
    // Set in the constructor so that the level layout is known before StartWithDone creates the
    // controller.
    ListEntryTest() { SetLevelInfo({{1, 1}, {1}}); }
    // The sprite registry is static and outlives a test, so the name is taken out after each one,
    // even though a single test registers it.
    ~ListEntryTest() override { VectorSprites::Unregister(PREVIEW); }

    static constexpr const char* PREVIEW = "Levels/Part_01/Level_002_Preview";

    // Takes the stored values of the two levels of part 1: "1" gives a level its trophy, "-1"
    // leaves it without one. Part 2 is always written as not done. Must be called before an entry
    // is made, since it starts the controller.
    void StartWithDone(const std::string& level1, const std::string& level2)
    {
        WriteSave("<Root><Part_01><Level_001>" + level1 + "</Level_001><Level_002>" + level2 +
                  "</Level_002></Part_01><Part_02><Level_001>-1</Level_001></Part_02>"
                  "<RemainingLives>5</RemainingLives><Jewels>0</Jewels></Root>");
        StartLevelController();
    }
    /// An entry of type T on an inactive row with its title, lock and trophy (and the extras).
    template <class T>
    T* MakeEntry()
    {
        // Every call overwrites row, title, lock and trophy, so after a second entry these members
        // point to the newer row only.
        row = SceneObject::Create("Row");
        row->SetActive(false);
        title = SceneObject::Create("Title", row)->AddComponent<RichTextLabel>();
        lock = SceneObject::Create("Lock", row)->AddComponent<Image>();
        trophy = SceneObject::Create("Trophy", row)->AddComponent<Image>();
        T* entry = row->AddComponent<T>();
        // The fields belong to the base class ListEntry, so it is named explicitly; deduction from
        // the pointer would give T instead.
        StoredFields::SetField<Ref<RichTextLabel>, ListEntry>(entry, "_mainText", title);
        StoredFields::SetField<Ref<Image>, ListEntry>(entry, "_lock", lock);
        StoredFields::SetField<Ref<Image>, ListEntry>(entry, "_trophy", trophy);
        return entry;
    }
    PartEntry* MakePartEntry(int partNo)
    {
        auto* entry = MakeEntry<PartEntry>();
        requirement = SceneObject::Create("Requirement", row)->AddComponent<RichTextLabel>();
        StoredFields::SetField(entry, "_trophyRequirementText", Ref<RichTextLabel>(requirement));
        // The number is set while the row is still off, so the part is known when the row is
        // activated.
        entry->SetPartNo(partNo);
        row->SetActive(true);
        return entry;
    }
    // Unlike MakePartEntry this leaves the row off; the test activates it once the current part is
    // set.
    LevelEntry* MakeLevelEntry(int levelNo)
    {
        auto* entry = MakeEntry<LevelEntry>();
        preview = SceneObject::Create("Preview", row)->AddComponent<Image>();
        StoredFields::SetField(entry, "_levelPreview", Ref<Image>(preview));
        entry->SetLevelNo(levelNo);
        return entry;
    }

    SceneObject* row = nullptr;
    RichTextLabel* title = nullptr;
    RichTextLabel* requirement = nullptr;
    Image* lock = nullptr;
    Image* trophy = nullptr;
    Image* preview = nullptr;
};

TEST_F(ListEntryTest, APartRowShowsItsTitleAndRequirement)
{
    StartWithDone("-1", "-1");
    PartEntry* entry = MakePartEntry(4);
    entry->SetTrophyRequirement(38);
    // The number appears as a Roman numeral, 4 as IV, though the level layout holds just two
    // parts.
    EXPECT_EQ(entry->MainText(), "Part IV");
    EXPECT_EQ(requirement->Text(), "38");
}

TEST_F(ListEntryTest, ALockedPartShowsTheLockAndHidesTheTrophy)
{
    // Both levels of part 1 are done, yet the row of part 2 still reports itself locked.
    StartWithDone("1", "1");
    PartEntry* entry = MakePartEntry(2);
    entry->UpdateStatus();
    EXPECT_TRUE(entry->IsLocked());
    EXPECT_TRUE(lock->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(trophy->GetSceneObject()->ActiveSelf());
}

TEST_F(ListEntryTest, AnOpenPartShowsItsTrophyFullOnlyWithEveryLevelsTrophy)
{
    StartWithDone("1", "-1");
    PartEntry* entry = MakePartEntry(1);
    entry->UpdateStatus();
    EXPECT_FALSE(lock->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(trophy->GetSceneObject()->ActiveSelf());
    // Level 1 has its trophy and level 2 has not, so the part's trophy is visible but faded.
    EXPECT_FLOAT_EQ(trophy->GetColor().a, ListEntry::DISABLED_TROPHY_ALPHA);

    controller->UpdateLevelScore(1, 0, 1, false);
    // The row is refreshed by hand after the score changes; with both trophies present the alpha
    // rises to 1.
    entry->UpdateStatus();
    EXPECT_FLOAT_EQ(trophy->GetColor().a, 1.0f);
}

TEST_F(ListEntryTest, ALevelRowTitlesItselfAndShowsItsTrophyInTheCurrentPart)
{
    StartWithDone("1", "-1");
    // Part and level are counted from 0 here, while SetPartNo and SetLevelNo count from 1. A level
    // row knows only its level number and takes the part from the controller.
    controller->SetCurrentLevel(0, 0);
    LevelEntry* first = MakeLevelEntry(1);
    row->SetActive(true);
    first->SetStatus(false);
    EXPECT_EQ(first->MainText(), "Level 1");
    EXPECT_FLOAT_EQ(trophy->GetColor().a, 1.0f);
    // From here on trophy is the image of the second row, whose level is stored as "-1".
    LevelEntry* second = MakeLevelEntry(2);
    row->SetActive(true);
    second->SetStatus(false);
    EXPECT_FLOAT_EQ(trophy->GetColor().a, ListEntry::DISABLED_TROPHY_ALPHA);
}

TEST_F(ListEntryTest, ALevelRowLoadsItsPreviewOncePerPart)
{
    // A drawn sprite is registered under the preview's resource name, so the test needs no image
    // file.
    VectorSprites::Register(PREVIEW, [](const std::string& name)
                            { return std::make_unique<Sprite>(name, VectorCanvas(8, 4).ToTexture(name)); });
    StartWithDone("1", "-1");
    controller->SetCurrentLevel(0, 0);
    MakeLevelEntry(2);
    row->SetActive(true);
    ASSERT_NE(preview->GetSprite(), nullptr);
    EXPECT_EQ(preview->GetSprite()->Name(), PREVIEW);
    EXPECT_TRUE(preview->PreserveAspect());

    // Clearing the sprite by hand makes a second load visible: if activation loaded it again, the
    // sprite would be back.
    preview->SetSprite(nullptr);
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_EQ(preview->GetSprite(), nullptr) << "the same part's preview is not loaded again";

    LogCapture log;
    // The current part changes while the row is on; switching the row off and on makes it look for
    // the preview of the new part.
    controller->SetCurrentLevel(1, 0);
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_EQ(preview->GetSprite(), nullptr) << "part 2 has no preview of a second level: nothing shown";
    EXPECT_TRUE(log.Messages().empty()) << "a missing preview is not reported";
}

} // namespace
