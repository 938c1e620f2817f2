/*
 * Builds a language menu on a panel that is still off, wires its stored fields and then drives it
 * through the menu controller. Each test starts with Open, which walks from the main menu through
 * the options to the language menu and ends once the fades are done. From there the tests read the
 * rows of the list or confirm a selection, and compare the stored language and the current menu.
 */
#include "game/menus/LanguageMenu.h"

#include "engine/diagnostics/LogCapture.h"
#include "game/menus/LanguageEntry.h"

#include "game/flow/MenuFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Zemu::Localization::Language;

/// The language menu of German, English and Serbo-Croatian inside the options, its rows without flags.
class LanguageMenuTest : public Support::MenuFixture
{
protected:
    void Open()
    {
        SetLevelInfo({{1}});
        languageMenu = Panel("LanguageMenu", menus);
        // The panel stays off while the menu component is added and wired, so the menu does not
        // come up with empty fields.
        languageMenu->GetSceneObject()->SetActive(false);
        list = List(languageMenu);
        SceneObject* rowObject = SceneObject::Create("LanguageTemplate");
        rowObject->SetActive(false);
        auto* rect = rowObject->ReplaceTransform<RectTransform>();
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({300, 80});
        LanguageEntry* row = rowObject->AddComponent<LanguageEntry>();
        StoredFields::SetField(
            row, "_text",
            Ref<RichTextLabel>(SceneObject::Create("Title", rowObject)->AddComponent<RichTextLabel>()));
        menu = languageMenu->GetSceneObject()->AddComponent<LanguageMenu>();
        StoredFields::SetField(menu, "_entryTemplate", Ref<LanguageEntry>(row));
        StoredFields::SetField(menu, "_scrollList", Ref<Brindlet::UI::ScrollList>(list));
        StoredFields::SetField(
            menu, "_supportedLanguages",
            std::vector<Language>{Language::German, Language::English, Language::SerboCroatian});
        MakeMenuController();
        StoredFields::SetField(controller, "_languageMenu", Ref<Brindlet::UI::AutoFadeUI>(languageMenu));
        runtime.Advance(0);
        controller->InitMenu();
        loading->Toggle(false);
        Fades();
        // The options are opened first because confirming a language goes back to the menu before,
        // which the tests expect to be optionsMenu.
        controller->OptionButton();
        Fades();
        controller->OpenLanguageMenu();
        Fades();
    }

    Brindlet::UI::AutoFadeUI* languageMenu = nullptr;
    LanguageMenu* menu = nullptr;
    Brindlet::UI::ScrollList* list = nullptr;
};

TEST_F(LanguageMenuTest, MakesARowPerOfferedLanguageAndCentresTheStoredOne)
{
    Open();
    Transform* items = list->ItemContainer();
    ASSERT_EQ(items->ChildCount(), 3);
    // Rows follow the order of _supportedLanguages, so index 2 is SerboCroatian, shown with a
    // space between its two words.
    auto text = [&](int index) {
        return items->GetChild(index)->Find("Title")->GetSceneObject()->GetComponent<RichTextLabel>()->Text();
    };
    EXPECT_EQ(text(0), "German");
    EXPECT_EQ(text(2), "Serbo Croatian");
    EXPECT_EQ(list->GetSelectedChildIndex(), 0) << "German is stored";
}

TEST_F(LanguageMenuTest, TheStoredLanguageChangesNothingButGoesBackAndAnotherIsStored)
{
    Open();
    // German is both stored and selected here, so confirming keeps it and still leaves the menu.
    menu->SwitchToSelectedLanguage();
    Fades();
    EXPECT_EQ(settings->Language(), Language::German);
    EXPECT_EQ(controller->CurrentMenu(), optionsMenu);

    controller->OpenLanguageMenu();
    Fades();
    list->ScrollToIndex(1);
    menu->SwitchToSelectedLanguage();
    // No fade runs in between: the new language and the menu change hold as soon as the call
    // returns.
    EXPECT_EQ(settings->Language(), Language::English);
    EXPECT_EQ(controller->CurrentMenu(), optionsMenu);
}

} // namespace
