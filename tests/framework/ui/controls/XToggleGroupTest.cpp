/*
 * Checks how a toggle group keeps at most one of its toggles selected and, when a selection is
 * forced, replaces one that leaves. The fixture builds three toggles under a group object, and
 * each test adds the group component itself, because its stored settings must be in place before
 * activation. The tests then click, register or remove toggles and compare the notes, a log of
 * button events in the order they were raised. TakeNotes also empties that log, so tests call it
 * to discard the events of the set-up.
 */
#include "ButtonFixture.h"

#include "engine/diagnostics/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using Engine::SceneObject;
using testing::ElementsAre;
using Zemu::UI::XButton;
using Zemu::UI::XButtonStates;
using Zemu::UI::XToggleGroup;

namespace
{

/// A group object "Group" with the toggles A, B and C side by side (A in the middle of the screen).
class XToggleGroupTest : public UiTests::ButtonFixture
{
protected:
    XToggleGroupTest()
    {
        groupObject = UiObject("Group");
        groupObject->GetComponent<Engine::RectTransform>()->SetSizeDelta({600, 100});
        // The size of the list is read before the new toggle is added, which puts the toggles at x
        // 0, 150 and 300 from the group's middle.
        for (const char* name : {"A", "B", "C"})
            toggles.push_back(
                MakeButton(name, true, {150.0f * static_cast<float>(toggles.size()), 0}, groupObject));
    }
    /// A group over the toggles, created with the settings given.
    XToggleGroup* MakeGroup(int defaultIndex = 0, bool autoSearch = true)
    {
        // The settings are written by field name while the object is inactive; activation then
        // searches for toggles and selects the default with these values.
        groupObject->SetActive(false);
        auto* group = groupObject->AddComponent<XToggleGroup>();
        StoredFields::SetField(group, "_defaultSelectionIndex", defaultIndex);
        StoredFields::SetField(group, "_autoSearch", autoSearch);
        groupObject->SetActive(true);
        return group;
    }
    // The screen position of a toggle, using the same spacing of 150 as the constructor; change
    // both together or clicks will miss.
    Engine::Vector2 At(int index) const
    {
        return CENTRE + Engine::Vector2(150.0f * static_cast<float>(index), 0);
    }

    SceneObject* groupObject = nullptr;
    std::vector<XButton*> toggles;
};

TEST_F(XToggleGroupTest, SelectsItsDefaultToggleClampedAtCreationAndAgainAtStart)
{
    // Index 7 is clamped to the last of the three toggles, index 2.
    XToggleGroup* group = MakeGroup(7);
    EXPECT_EQ(group->ToggleAmount(), 3);
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    EXPECT_EQ(group->ActiveToggleIndex(), 2);
    EXPECT_EQ(toggles[2]->ToggleGroup(), group);
    EXPECT_EQ(TakeNotes(), "C:press C:select");
    Frames(1);
    // The first frame selects the default again, this time without a press.
    EXPECT_EQ(TakeNotes(), "C:select");
    EXPECT_EQ(LookOf(toggles[2]), "Selected");
}

TEST_F(XToggleGroupTest, ClickingAnotherToggleMovesTheSelection)
{
    XToggleGroup* group = MakeGroup();
    Frames(1);
    TakeNotes();
    ClickOn(At(1));
    // The old toggle is deselected before the new one reports its selection, so listeners never
    // see two selected at this point.
    EXPECT_EQ(TakeNotes(), "B:press A:deselect B:select B:release");
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->IsSelected());
    EXPECT_EQ(LookOf(toggles[0]), "Standard");
}

TEST_F(XToggleGroupTest, AForcedSelectionKeepsTheSelectedToggle)
{
    MakeGroup();
    Frames(1);
    TakeNotes();
    ClickOn(At(0));
    // A click on the toggle that is already selected raises no events at all, not even a press or
    // release.
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_TRUE(toggles[0]->IsSelected());
    Engine::LogCapture log;
    // Blocking the selected toggle would leave the group without a selection, so the state change
    // is refused with a log message.
    toggles[0]->SetState(XButtonStates::Blocked);
    EXPECT_THAT(log.Messages(), ElementsAre("XButton [A]: : Cannot switch to state 'Blocked'.\nXToggleGroup "
                                            "won't allow it."));
    EXPECT_FALSE(toggles[0]->IsBlocked());
}

TEST_F(XToggleGroupTest, WithoutAForcedSelectionASelectedToggleCanBeDeselected)
{
    // Built by hand because MakeGroup does not cover the forced and default selection settings;
    // these too are written before activation.
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<XToggleGroup>();
    StoredFields::SetField(group, "_forceSelection", false);
    StoredFields::SetField(group, "_hasDefaultSelection", false);
    StoredFields::SetField(group, "_autoSearch", true);
    groupObject->SetActive(true);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    ClickOn(At(0));
    ClickOn(At(0));
    EXPECT_EQ(TakeNotes(), "A:press A:select A:release A:press A:deselect A:release");
}

TEST_F(XToggleGroupTest, RefusesPushButtonsAndTogglesItDoesNotHold)
{
    XToggleGroup* group = MakeGroup();
    XButton* push = MakeButton("Push", false, {0, 150});
    XButton* stranger = MakeButton("Stranger", true, {0, -150});
    Engine::LogCapture log;
    // Both calls leave the group as it was and only log. The messages are compared exactly and in
    // the order of the calls.
    group->RegisterToggle(push);
    group->UnregisterToggle(stranger);
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("XToggleGroup [Group]: : Cannot add XButton 'Push' to group 'Group'. Not a toggle.",
                    "XToggleGroup [Group]: : Can't unregister - XButton 'Stranger' is not registered in "
                    "group 'Group'."));
    EXPECT_EQ(group->ToggleAmount(), 3);
}

TEST_F(XToggleGroupTest, WhenTheActiveToggleLeavesAForcedSelectionPicksTheDefault)
{
    // Without the automatic search the group starts empty, and the toggles join in the order A, B,
    // C.
    XToggleGroup* group = MakeGroup(0, false);
    for (XButton* toggle : toggles)
        group->RegisterToggle(toggle);
    TakeNotes();
    // The default index 0 is applied to the toggles that remain, B and C, so B takes over. When B
    // is destroyed below, the same index leads to C.
    group->UnregisterToggle(toggles[0]);
    EXPECT_EQ(toggles[0]->ToggleGroup(), nullptr);
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    EXPECT_EQ(TakeNotes(), "B:press B:select");
    toggles[1]->GetSceneObject()->SetActive(false);
    Engine::SceneObject::Destroy(toggles[1]->GetSceneObject());
    Frames(1);
    EXPECT_EQ(group->ToggleAmount(), 1);
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
}

TEST_F(XToggleGroupTest, SearchesItsChildrenDirectOnlyOrAllAndInactiveOnesWhenAsked)
{
    SceneObject* row = UiObject("Row", groupObject);
    XButton* deep = MakeButton("Deep", true, {0, 150}, row);
    toggles[1]->GetSceneObject()->SetActive(false);
    XToggleGroup* group = MakeGroup();
    // The search at creation takes direct children only, so the nested Deep is left out, but it
    // includes the inactive B.
    EXPECT_THAT(group->TogglesInGroup(), ElementsAre(toggles[0], toggles[1], toggles[2]));
    // With both flags false the search goes down to Deep and skips inactive toggles. It replaces
    // the earlier list, so B drops out.
    group->SearchForChildToggles(false, false);
    EXPECT_THAT(group->TogglesInGroup(), ElementsAre(toggles[0], toggles[2], deep));
    // Clearing also unlinks the toggles from the group and leaves nothing selected, although the
    // selection is forced.
    group->ClearToggles();
    EXPECT_EQ(group->ToggleAmount(), 0);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    EXPECT_EQ(toggles[0]->ToggleGroup(), nullptr);
}

} // namespace
