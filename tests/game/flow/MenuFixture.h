/*
 * Builds a second set of panels beside those that LevelFixture's constructor has already made, and
 * points the game controller at the new ones. The constructor creates the objects through Panel,
 * List, Row and MakeDialog; MakeMenuController then wires them into the controller, and OpenMenu
 * goes on to run its start and open the menu. A test calls either MakeMenuController or OpenMenu,
 * since the second includes the first. Several names declared here hide those of LevelFixture,
 * whose own functions keep using theirs.
 */
#pragma once

// LevelFixture with the menus around the game controller: the menu container holding the main, options,
// part and level menus, the game screen, the part and level lists with their row templates, the lives
// label, the music and sound labels over a settings service, the dialog and the loading screen. Every panel
// fades in FADE seconds.

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/PartEntry.h"
#include "game/menus/Popup.h"
#include "game/persistence/SettingsManager.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ScrollList.h"

#include "game/flow/LevelFixture.h"

#include <string>

namespace Support
{

class MenuFixture : public LevelFixture
{
protected:
    // Hides LevelFixture::FADE for this class and the tests built on it. Code inside LevelFixture
    // still reads its own 0.5, so the panels made there keep that duration.
    static constexpr float FADE = 0.1f;

    MenuFixture()
    {
        // Registered before the settings component is added, so that the template is already there
        // when the component first looks for it. Sound and music both start at 1.
        assets.AddResource("SettingsTemplate.xml",
                           "<Settings><Language>15</Language><Sound>1</Sound><Music>1</Music></Settings>");
        settings = Engine::SceneObject::Create("Settings")->AddComponent<SettingsManager>();
        // LevelFixture has already created objects named Menus, LevelMenu and GameScreen, so these
        // names occur twice in the scene; reach the panels through the fields, not by name. The
        // container comes first because the four menus need it as their parent.
        menus = Panel("Menus", nullptr);
        mainMenu = Panel("MainMenu", menus);
        optionsMenu = Panel("OptionsMenu", menus);
        partMenu = Panel("PartMenu", menus);
        levelMenu = Panel("LevelMenu", menus);
        gameScreen = Panel("GameScreen", nullptr);
        partList = List(partMenu);
        levelList = List(levelMenu);
        partTemplate = Row<PartEntry>("PartTemplate");
        // Only part rows carry this label, so it is added here and not in Row. It hangs under the
        // inactive template and is therefore inactive in the hierarchy too.
        requirement = Engine::SceneObject::Create("Requirement", partTemplate->GetSceneObject())
                          ->AddComponent<Engine::RichTextLabel>();
        StoredFields::SetField(partTemplate, "_trophyRequirementText",
                               Engine::Ref<Engine::RichTextLabel>(requirement));
        levelTemplate = Row<LevelEntry>("LevelTemplate");
        lives = Engine::SceneObject::Create("Lives")->AddComponent<Brindlet::UI::AnimatedText>();
        musicLabel = Engine::SceneObject::Create("Music")->AddComponent<Engine::RichTextLabel>();
        soundLabel = Engine::SceneObject::Create("Sound")->AddComponent<Engine::RichTextLabel>();
        music = Engine::SceneObject::Create("MusicSource")->AddComponent<Engine::AudioSource>();
        MakeDialog();
        Engine::SceneObject* loadingObject = Engine::SceneObject::Create("Loading");
        loading = loadingObject->AddComponent<LoadingScreen>();
    }

    /// The level controller with every menu field set (its start runs in the next frame).
    GameController* MakeMenuController()
    {
        // Has to come first: it creates the controller and also sets _menuContainer, _levelMenu
        // and _ingameContainer, to LevelFixture's panels. The assignments below replace those
        // three; in the opposite order the controller would end up with the wrong panels.
        MakeLevelController();
        using Panel = Engine::Ref<Brindlet::UI::AutoFadeUI>;
        using List = Engine::Ref<Brindlet::UI::ScrollList>;
        using Label = Engine::Ref<Engine::RichTextLabel>;
        // Inside this function Panel and List mean the local Ref aliases, not the member functions
        // that build panels and lists.
        StoredFields::SetField(controller, "_menuContainer", Panel(menus));
        StoredFields::SetField(controller, "_mainMenu", Panel(mainMenu));
        StoredFields::SetField(controller, "_optionsMenu", Panel(optionsMenu));
        StoredFields::SetField(controller, "_partMenu", Panel(partMenu));
        StoredFields::SetField(controller, "_levelMenu", Panel(levelMenu));
        StoredFields::SetField(controller, "_ingameContainer", Panel(gameScreen));
        StoredFields::SetField(controller, "_partList", List(partList));
        StoredFields::SetField(controller, "_levelList", List(levelList));
        StoredFields::SetField(controller, "_partEntryTemplate", Engine::Ref<PartEntry>(partTemplate));
        StoredFields::SetField(controller, "_levelEntryTemplate", Engine::Ref<LevelEntry>(levelTemplate));
        StoredFields::SetField(controller, "_remainingLivesText",
                               Engine::Ref<Brindlet::UI::AnimatedText>(lives));
        StoredFields::SetField(controller, "_musicText", Label(musicLabel));
        StoredFields::SetField(controller, "_soundText", Label(soundLabel));
        StoredFields::SetField(controller, "_musicSource", Engine::Ref<Engine::AudioSource>(music));
        using Text = Zemu::Localization::LocalizedString;
        // None of these keys is in the ger.json that LevelFixture registers, which holds just
        // part, level, move, moves, won and wonSub. A test that needs a translated word has to add
        // its entry there.
        StoredFields::SetField(controller, "_musicOnString", Text("Music on"));
        StoredFields::SetField(controller, "_musicOffString", Text("Music off"));
        StoredFields::SetField(controller, "_soundOnString", Text("Sound on"));
        StoredFields::SetField(controller, "_soundOffString", Text("Sound off"));
        StoredFields::SetField(controller, "_loadingText", Text("Loading"));
        return controller;
    }
    /// MakeMenuController, its start and the menu opened as the start gate opens it.
    GameController* OpenMenu()
    {
        MakeMenuController();
        // A frame of zero seconds runs the controller's start without moving time on, so InitMenu
        // finds a started controller.
        runtime.Advance(0);
        controller->InitMenu();
        loading->Toggle(false);
        return controller;
    }
    /// Runs frames until every fade has ended.
    void Fades() { GameSeconds(3 * FADE + 0.1); }
    // Looks at the panel's own flag and ignores its parents, unlike LevelFixture::Shown. With
    // menus inactive and partMenu itself active, this returns true where the other returns false.
    static bool Shown(const Brindlet::UI::AutoFadeUI* panel) { return panel->GetSceneObject()->ActiveSelf(); }
    static std::string Name(const Engine::Ref<PartEntry>& row) { return row->GetSceneObject()->Name(); }

    // Hides LevelFixture::Panel: the parent is a panel instead of a scene object, null makes a
    // root object, and there is no shown argument, so the new object is left active.
    Brindlet::UI::AutoFadeUI* Panel(const std::string& name, Brindlet::UI::AutoFadeUI* parent)
    {
        Engine::SceneObject* object =
            Engine::SceneObject::Create(name, parent ? parent->GetSceneObject() : nullptr);
        object->ReplaceTransform<Engine::RectTransform>();
        auto* panel = object->AddComponent<Brindlet::UI::AutoFadeUI>();
        panel->SetFadeDuration(FADE);
        // Without a delay the children fade along with their panel, so FADE alone decides how long
        // a panel takes.
        StoredFields::SetField(panel, "_childFadeDelay", 0.0f);
        return panel;
    }
    static Brindlet::UI::ScrollList* List(Brindlet::UI::AutoFadeUI* menu)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("List", menu->GetSceneObject());
        // Kept inactive until the layout and the list's fields are set, so that the list first
        // becomes active fully wired.
        object->SetActive(false);
        auto* rect = object->ReplaceTransform<Engine::RectTransform>();
        auto* items = Engine::SceneObject::Create("Items", object)->ReplaceTransform<Engine::RectTransform>();
        // The pivot at the top centre keeps the upper edge in place while the container grows
        // downwards with its rows.
        items->SetPivot({0.5f, 1});
        auto* layout = items->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        layout->SetSpacing(20);
        // Rows keep the height they bring along. With the 80 set in Row and the spacing of 20,
        // successive rows start 100 apart.
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        auto* list = object->AddComponent<Brindlet::UI::ScrollList>();
        StoredFields::SetField(list, "_itemContainer", Engine::Ref<Engine::RectTransform>(items));
        // One rectangle serves as both the touch area and the selection area, so the two always
        // coincide in these tests.
        StoredFields::SetField(list, "_touchRectTransform", Engine::Ref<Engine::RectTransform>(rect));
        StoredFields::SetField(list, "_selectionRectTransform", Engine::Ref<Engine::RectTransform>(rect));
        object->SetActive(true);
        return list;
    }
    /// An inactive row template of type T with its title, lock and trophy.
    template <class T>
    T* Row(const std::string& name)
    {
        Engine::SceneObject* row = Engine::SceneObject::Create(name);
        row->SetActive(false);
        auto* rect = row->ReplaceTransform<Engine::RectTransform>();
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({300, 80});
        T* entry = row->AddComponent<T>();
        using Image = Engine::Ref<Engine::Image>;
        // The field is declared in ListEntry, not in T, so the owning class is named explicitly.
        // Naming the field's type as well lets the plain pointer convert to a Ref.
        StoredFields::SetField<Engine::Ref<Engine::RichTextLabel>, ListEntry>(
            entry, "_mainText",
            Engine::SceneObject::Create("Title", row)->AddComponent<Engine::RichTextLabel>());
        StoredFields::SetField<Image, ListEntry>(
            entry, "_lock", Engine::SceneObject::Create("Lock", row)->AddComponent<Engine::Image>());
        StoredFields::SetField<Image, ListEntry>(
            entry, "_trophy", Engine::SceneObject::Create("Trophy", row)->AddComponent<Engine::Image>());
        return entry;
    }
    void MakeDialog()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Dialog");
        // Inactive while the popup is assembled, so that it first becomes active with its wrapper
        // and text in place.
        object->SetActive(false);
        wrapper = Panel("Wrapper", nullptr);
        // Panel accepts only another panel as parent and the dialog object has none, so the
        // wrapper starts as a root object and is moved under the dialog here.
        wrapper->GetTransform()->SetParent(object->GetTransform());
        dialogText = Engine::SceneObject::Create("Text", wrapper->GetSceneObject())
                         ->AddComponent<Engine::RichTextLabel>();
        popup = object->AddComponent<Popup>();
        StoredFields::SetField(popup, "_wrapper", Engine::Ref<Brindlet::UI::AutoFadeUI>(wrapper));
        StoredFields::SetField(popup, "_mainText", Engine::Ref<Engine::RichTextLabel>(dialogText));
        object->SetActive(true);
    }

    SettingsManager* settings = nullptr;
    // This field, levelMenu and gameScreen hide fields of the same names in LevelFixture. A test
    // on this fixture sees these, the ones the controller uses after MakeMenuController.
    Brindlet::UI::AutoFadeUI* menus = nullptr;
    Brindlet::UI::AutoFadeUI* mainMenu = nullptr;
    Brindlet::UI::AutoFadeUI* optionsMenu = nullptr;
    Brindlet::UI::AutoFadeUI* partMenu = nullptr;
    Brindlet::UI::AutoFadeUI* levelMenu = nullptr;
    Brindlet::UI::AutoFadeUI* gameScreen = nullptr;
    Brindlet::UI::AutoFadeUI* wrapper = nullptr;
    Brindlet::UI::ScrollList* partList = nullptr;
    Brindlet::UI::ScrollList* levelList = nullptr;
    // Both templates stay inactive; the controller receives them as the patterns for the entries
    // of partList and levelList.
    PartEntry* partTemplate = nullptr;
    LevelEntry* levelTemplate = nullptr;
    Engine::RichTextLabel* requirement = nullptr;
    Brindlet::UI::AnimatedText* lives = nullptr;
    Engine::RichTextLabel* musicLabel = nullptr;
    Engine::RichTextLabel* soundLabel = nullptr;
    Engine::RichTextLabel* dialogText = nullptr;
    Engine::AudioSource* music = nullptr;
    Popup* popup = nullptr;
    LoadingScreen* loading = nullptr;
};

} // namespace Support
