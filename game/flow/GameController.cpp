/*
 * Runs the game's flow from the loading screen through the menus into a level and back. Start
 * reads the level table, then the save data shaped after it, then counts the trophies; the menu
 * opens once the ad service reports. Button handlers choose their step by the panel that is shown.
 * LoadLevel waits for the menus to fade, InstantiateLevel creates the board, and SetupLevel ties
 * balls, buttons and move counter to it. A ball in a goal starts the end-screen routine, which
 * stores progress in memory and in the encrypted save document.
 */
#include "game/flow/GameController.h"

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Preferences.h"
#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/extensions/BehaviourExtensions.h"
#include "framework/core/extensions/InvariantText.h"
#include "framework/core/localization/Loca.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "game/board/EndTile.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/board/PlayerBall.h"
#include "game/board/TileReplacementCollidersManager.h"
#include "game/extensions/Extensions.h"
#include "game/flow/LevelInfoReader.h"
#include "game/flow/MoveCounter.h"
#include "game/input/GamepadConnectionManager.h"
#include "game/input/GamepadCursor.h"
#include "game/input/XboxInput.h"
#include "game/menus/EndScreen.h"
#include "game/menus/LanguageMenu.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/PartEntry.h"
#include "game/menus/Popup.h"
#include "game/menus/ShopMenu.h"
#include "game/persistence/CipherSettings.h"
#include "game/persistence/PathManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/sound/SoundHolder.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/ScrollList.h"

#include <algorithm>
#include <limits>

using Brindlet::UI::AutoFadeUI;
using Zemu::Extensions::InvariantText;

namespace
{

// Turns a zero-based part index into a one-based element name padded to two digits: index 0 gives
// "Part_01", index 11 gives "Part_12".
std::string PartElementName(int partIndex)
{
    return Engine::Format("Part_{0:D2}", partIndex + 1);
}

// Uses three digits, so index 0 gives "Level_001"; the level rows in the menu take the same names
// as the save elements.
std::string LevelElementName(int levelIndex)
{
    return Engine::Format("Level_{0:D3}", levelIndex + 1);
}

/// The root's elements whose names contain "Part_", in order.
std::vector<Engine::XmlElement> PartElements(const Engine::XmlElement& root)
{
    std::vector<Engine::XmlElement> parts = root.Elements();
    // The root also holds lives, life-gain time and jewels. Dropping them lets a part's position
    // in the result serve as its index.
    std::erase_if(parts, [](const Engine::XmlElement& element)
                  { return element.Name().find(GameController::PART_SUBSTRING) == std::string::npos; });
    return parts;
}

} // namespace

void GameController::Describe(Engine::TypeBuilder<GameController>& type)
{
    // The quoted names are separate from the C++ names, so a member can be renamed while its key
    // stays as it is.
    type.Base<Zemu::XSingletonBehaviour<GameController>>()
        .Order(-100)
        .DisallowMultiple()
        .Field("_levelTestingMode", &GameController::m_levelTestingMode)
        .Field("_ballTemplate", &GameController::m_ballTemplate)
        .Field("_gamepadCursorTemplate", &GameController::m_gamepadCursorTemplate)
        .Field("_replacementCollidersManager", &GameController::m_replacementCollidersManager)
        .Field("_tutorial", &GameController::m_tutorial)
        .Field("_musicSource", &GameController::m_musicSource)
        .Field("TileRotationSound", &GameController::TileRotationSound, {}, Engine::FieldAccess::Public)
        .Field("_menuContainer", &GameController::m_menuContainer)
        .Field("_uiCanvas", &GameController::m_uiCanvas)
        .Field("_mainMenu", &GameController::m_mainMenu)
        .Field("_optionsMenu", &GameController::m_optionsMenu)
        .Field("_shopMenu", &GameController::m_shopMenu)
        .Field("_creditsMenu", &GameController::m_creditsMenu)
        .Field("_languageMenu", &GameController::m_languageMenu)
        .Field("_partMenu", &GameController::m_partMenu)
        .Field("_partList", &GameController::m_partList)
        .Field("_partEntryTemplate", &GameController::m_partEntryTemplate)
        .Field("_partString", &GameController::m_partString)
        .Field("_loadingText", &GameController::m_loadingText)
        .Field("_levelMenu", &GameController::m_levelMenu)
        .Field("_currentPartText", &GameController::m_currentPartText)
        .Field("_levelList", &GameController::m_levelList)
        .Field("_levelEntryTemplate", &GameController::m_levelEntryTemplate)
        .Field("_levelString", &GameController::m_levelString)
        .Field("_soundText", &GameController::m_soundText)
        .Field("_soundOnString", &GameController::m_soundOnString)
        .Field("_soundOffString", &GameController::m_soundOffString)
        .Field("_musicText", &GameController::m_musicText)
        .Field("_musicOnString", &GameController::m_musicOnString)
        .Field("_musicOffString", &GameController::m_musicOffString)
        .Field("_trophyAmountGroup", &GameController::m_trophyAmountGroup)
        .Field("_trophyAmountText", &GameController::m_trophyAmountText)
        .Field("_remainingLivesGroup", &GameController::m_remainingLivesGroup)
        .Field("_remainingLivesText", &GameController::m_remainingLivesText)
        .Field("_timeUntilNextLifeGainText", &GameController::m_timeUntilNextLifeGainText)
        .Field("_jewelGroup", &GameController::m_jewelGroup)
        .Field("_jewelText", &GameController::m_jewelText)
        .Field("_victoryScreen", &GameController::m_victoryScreen)
        .Field("_advanceLevelButton", &GameController::m_advanceLevelButton)
        .Field("_partUnlockScreen", &GameController::m_partUnlockScreen)
        .Field("_lockAnimator", &GameController::m_lockAnimator)
        .Field("_unlockedPartText", &GameController::m_unlockedPartText)
        .Field("_partTransitionScreen", &GameController::m_partTransitionScreen)
        .Field("_ingameContainer", &GameController::m_ingameContainer)
        .Field("_currentChapterText", &GameController::m_currentChapterText)
        .Field("_ingameBottomElements", &GameController::m_ingameBottomElements)
        .Field("_rotateLeftButton", &GameController::m_rotateLeftButton)
        .Field("_rotateRightButton", &GameController::m_rotateRightButton)
        .Field("_ingameRestartButtonSizeAnimation", &GameController::m_ingameRestartButtonSizeAnimation)
        .Field("_globalRotCounter", &GameController::m_globalRotCounter)
        .Field("_menuSelectSound", &GameController::m_menuSelectSound)
        .Field("_maxLives", &GameController::m_maxLives)
        .Method("StartButton", &GameController::StartButton)
        .Method("BackButton", &GameController::BackButton)
        .Method("OptionButton", &GameController::OptionButton)
        .Method("ShopButton", &GameController::ShopButton)
        .Method("OpenCreditsMenu", &GameController::OpenCreditsMenu)
        .Method("OpenLanguageMenu", &GameController::OpenLanguageMenu)
        .Method("ToggleMusic", &GameController::ToggleMusic)
        .Method("ToggleSound", &GameController::ToggleSound)
        .Method("AdvanceLevel", &GameController::AdvanceLevel)
        .Method("RestartLevel", &GameController::RestartLevel)
        .Method("WipeSaveData", &GameController::WipeSaveData);
}

void GameController::SingletonInit()
{
    // The handle is kept because a lambda can't be named again for removal. The listener must be
    // in place before the service reports, since that report opens the menu.
    m_adsListener = Engine::AdService::Current().Initialized.Add([this](bool, const Engine::AdServiceError&)
                                                                 { OnAdsInitialized(); });
}

// Holds the menu back until MENU_OPENING_TIME on the game clock. With 2 seconds left, the opening
// is delayed by 2 seconds; with 0.5 or less, or a time already past, it happens at once. The
// listener drops the success flag, so a failed start opens the menu too.
void GameController::OnAdsInitialized()
{
    // Removed first, so a further report doesn't open the menu a second time.
    Engine::AdService::Current().Initialized.Remove(m_adsListener);
    auto remaining = static_cast<float>(MENU_OPENING_TIME - Engine::Time::GameTime());
    if (remaining > 0.5f)
        Zemu::Extensions::BehaviourExtensions::DoAfter(this, remaining, [this] { OpenMenu(); });
    else
        OpenMenu();
}

void GameController::OpenMenu()
{
    // The menu is set up before the loading screen is told to go, so it isn't seen half built.
    InitMenu();
    if (LoadingScreen* loading = LoadingScreen::Instance.Get())
        loading->Toggle(false);
}

void GameController::Start()
{
    SetShown(m_remainingLivesGroup, false);
    SetShown(m_trophyAmountGroup, false);
    if (m_levelTestingMode)
    {
        // Level testing skips the loading screen, the level table and the save file, and plays the
        // level placed in the scene.
        SetShown(m_menuContainer, false);
        SetShown(VictoryPanel(), false);
        SetShown(m_ingameContainer, true);
        StartLevelTesting();
        return;
    }
    if (LoadingScreen* loading = LoadingScreen::Instance.Get())
        loading->Toggle(true, &m_loadingText);
    // A level left in the scene would stand beside the one that InstantiateLevel creates later, so
    // it is removed.
    if (auto* placed = Engine::SceneManager::FindObjectOfType<LevelGrid>())
        Engine::Object::Destroy(placed->GetSceneObject());
    // The order matters: ReadSaveFile takes the shape of its arrays from the level table, and the
    // trophy count compares the two.
    ReadLevelInfo();
    ReadSaveFile();
    CountTrophiesFromProgress();
}

void GameController::StartLevelTesting()
{
    auto* placed = Engine::SceneManager::FindObjectOfType<LevelGrid>();
    if (!placed)
    {
        Engine::Log::Error("Level-testing mode needs a level placed in the scene; there is none.");
        return;
    }
    // The copy is taken before SetupLevel adds balls to the level, so a restart begins from the
    // level as it was placed.
    Engine::Json copy = Engine::SceneFile::Write({placed->GetSceneObject()});
    if (auto root = Engine::SceneFile::BuildDetached(copy))
    {
        m_testLevelCopy =
            std::make_unique<Engine::Template>(placed->GetSceneObject()->Name(), std::move(root).Value());
        // LoadLevel(false) keeps a template that is already set, so restarts in this mode use the
        // copy and not a resource.
        m_currentLevelResource = m_testLevelCopy.get();
    }
    CurrentLevel = placed;
    SetupLevel();
}

// Pairs with OnDisable: what is added here is removed there, or a controller enabled again would
// react twice. The counter's listener is a lambda, so its handle is kept; the other two are
// removed by object and method.
void GameController::OnEnable()
{
    Brindlet::Input::GamepadConnectionManager::GamepadConnectionChanged.Add(
        this, &GameController::OnGamepadConnectionChanged);
    Zemu::Localization::Loca::OnLanguageChanged().Add(this, &GameController::OnLanguageChanged);
    if (MoveCounter* counter = m_globalRotCounter.Get())
        m_noMovesLeftListener = counter->noMovesLeft.AddListener([this] { NoMovesLeft(); });
}

void GameController::OnDisable()
{
    Brindlet::Input::GamepadConnectionManager::GamepadConnectionChanged.Remove(
        this, &GameController::OnGamepadConnectionChanged);
    Zemu::Localization::Loca::OnLanguageChanged().Remove(this, &GameController::OnLanguageChanged);
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->noMovesLeft.RemoveListener(m_noMovesLeftListener);
}

// Empties the label in every frame, so text put there by other code doesn't stay.
void GameController::Update()
{
    if (Engine::RichTextLabel* label = m_timeUntilNextLifeGainText.Get())
        label->SetText({});
}

// Menus

void GameController::InitMenu()
{
    SetShown(m_menuContainer, true);
    SetShown(m_mainMenu, true);
    for (const Engine::Ref<AutoFadeUI>& hidden :
         {m_optionsMenu, m_partMenu, m_levelMenu, VictoryPanel(), m_ingameContainer})
        SetShown(hidden, false);
    FadeIn(m_trophyAmountGroup);
    FadeIn(m_remainingLivesGroup);
    m_currentMenu = m_mainMenu;
    if (SettingsManager* settings = SettingsManager::Instance.Get())
    {
        // ToggleMusic flips the setting, plays or stops the source and sets the label. Flipping
        // the stored value first makes the two flips cancel: a stored "on" becomes off, then on
        // again, with the music playing. The sound setting is applied the same way.
        settings->SetMusic(!settings->Music());
        ToggleMusic();
        settings->SetSound(!settings->Sound());
        ToggleSound();
    }
    CreateListRows();
    m_lastLifeGainTime = Zemu::Extensions::MIN_DATE_TIME;
    // The largest int stands for unlimited lives; LivesText turns it into the infinity sign, while
    // 3 would show as "3".
    SetRemainingLives(std::numeric_limits<int>::max());
}

// Builds a row for each part, and one set of level rows that the parts share, as many as the
// longest part needs. With parts of 20 and 25 levels there are 25 level rows, and UpdateLevelList
// hides the last five for the first part.
void GameController::CreateListRows()
{
    PartEntries.clear();
    LevelEntries.clear();
    Brindlet::UI::ScrollList* partList = m_partList.Get();
    int longestPart = 0;
    if (PartEntry* original = m_partEntryTemplate.Get(); original && partList && partList->ItemContainer())
        for (int part = 1; part <= PartAmount(); ++part)
        {
            PartEntry* entry = Engine::Instantiate(*original, partList->ItemContainer()->GetSceneObject());
            entry->GetSceneObject()->SetName(Engine::Format("Part_{0:D2}", part));
            // Set outright, so the row shows even if the template it was copied from is inactive.
            entry->GetSceneObject()->SetActive(true);
            entry->SetPartNo(part);
            // Part numbers start at 1 and the table at 0, so part 1 takes entry 0. The table needs
            // at least PartAmount() entries.
            entry->SetTrophyRequirement(TROPHY_REQUIREMENTS[static_cast<std::size_t>(part - 1)]);
            PartEntries.emplace_back(entry);
        }
    for (int part = 0; part < PartAmount(); ++part)
        longestPart = std::max(longestPart, GetLevelAmount(part));
    Brindlet::UI::ScrollList* levelList = m_levelList.Get();
    if (LevelEntry* original = m_levelEntryTemplate.Get();
        original && levelList && levelList->ItemContainer())
        for (int level = 1; level <= longestPart; ++level)
        {
            LevelEntry* entry = Engine::Instantiate(*original, levelList->ItemContainer()->GetSceneObject());
            entry->GetSceneObject()->SetName(LevelElementName(level - 1));
            entry->GetSceneObject()->SetActive(true);
            entry->SetLevelNo(level);
            LevelEntries.emplace_back(entry);
        }
    if (partList)
        partList->ResetItems();
    if (levelList)
        levelList->ResetItems();
}

// Does nothing while a popup is open, so m_currentMenu goes on naming the menu behind it. With no
// current menu, the new one fades in alone.
void GameController::SwitchCurrentMenu(AutoFadeUI* menu)
{
    if (Popup* popup = Popup::Instance(); popup && popup->Open())
        return;
    if (AutoFadeUI* current = m_currentMenu.Get(); current && menu)
        AutoFadeUI::CrossFade(*current, *menu);
    else if (menu)
        menu->FadeIn(0);
    m_currentMenu = menu;
}

// One confirm handler serves several screens, and the first shown panel in this order decides the
// step: main menu to parts, parts to levels, levels into play. The language menu applies its
// choice. On other panels just the sound plays.
void GameController::StartButton()
{
    PlayMenuSelectSound();
    if (Shown(m_mainMenu))
    {
        // The locks are refreshed before the list appears, as trophies won since the last visit
        // may have opened a part.
        UpdatePartList();
        if (Brindlet::UI::ScrollList* list = m_partList.Get())
            list->ScrollToIndex(0);
        SwitchCurrentMenu(m_partMenu.Get());
        FadeOut(m_jewelGroup);
    }
    else if (Shown(m_languageMenu))
    {
        if (auto* menu = m_languageMenu->GetSceneObject()->GetComponent<LanguageMenu>())
            menu->SwitchToSelectedLanguage();
    }
    else if (Shown(m_partMenu))
    {
        // Set before UpdateLevelList, which reads it to choose the rows. Without a list the first
        // part is taken.
        m_currentPartIndex = m_partList ? m_partList->GetSelectedChildIndex() : 0;
        UpdateLevelList();
        if (Brindlet::UI::ScrollList* list = m_levelList.Get())
            list->ScrollToIndex(0);
        SwitchCurrentMenu(m_levelMenu.Get());
    }
    else if (Shown(m_levelMenu))
    {
        FadeOut(m_levelMenu);
        CrossFade(m_menuContainer, m_ingameContainer);
        m_currentMenu = nullptr;
        m_currentLevelIndex = m_levelList ? m_levelList->GetSelectedChildIndex() : 0;
        // Loads afresh, because the template still held may belong to another level.
        LoadLevel(true);
    }
}

// Goes back one step from the shown panel; on the main menu it quits. During play it is ignored
// once m_gameOver is set, so the player can't leave in the half second between the win and the end
// screen.
void GameController::BackButton()
{
    PlayMenuSelectSound();
    if (Shown(m_mainMenu))
        Engine::Application::Quit();
    else if (Shown(m_creditsMenu) || Shown(m_languageMenu))
        SwitchCurrentMenu(m_optionsMenu.Get());
    else if (Shown(m_optionsMenu) ||
             (m_shopMenu && m_shopMenu->MainShop() && m_shopMenu->MainShop()->GetSceneObject()->ActiveSelf()))
        SwitchCurrentMenu(m_mainMenu.Get());
    else if (Shown(m_partMenu))
    {
        SwitchCurrentMenu(m_mainMenu.Get());
        FadeIn(m_jewelGroup);
    }
    else if (Shown(m_levelMenu))
    {
        UpdatePartList();
        if (Brindlet::UI::ScrollList* list = m_partList.Get())
            list->ScrollToIndex(m_currentPartIndex);
        SwitchCurrentMenu(m_partMenu.Get());
    }
    else if (Shown(m_partTransitionScreen))
    {
        // SetupLevel leaves the bottom controls alone if the in-game container was hidden at that
        // time, so they are faded in here.
        CrossFade(m_partTransitionScreen, m_ingameContainer);
        m_currentMenu = nullptr;
        FadeIn(m_ingameBottomElements);
        FadeButton(m_rotateLeftButton, true);
        FadeButton(m_rotateRightButton, true);
    }
    else if (Shown(m_partUnlockScreen))
    {
        // AddTrophyRoutine faded the end screen's buttons out when it opened this panel; closing
        // it brings them back.
        FadeOut(m_partUnlockScreen);
        FadeIn(m_victoryScreen ? m_victoryScreen->ButtonsGroup() : nullptr);
    }
    else if (Shown(VictoryPanel()) || (Shown(m_ingameContainer) && !m_gameOver))
        ReturnToLevelMenu();
}

// Leaves the level for the level list. The rows are refreshed first, so that finishing a level
// shows the following one as open.
void GameController::ReturnToLevelMenu()
{
    UpdateLevelList();
    if (Brindlet::UI::ScrollList* list = m_levelList.Get())
        list->ScrollToIndex(m_currentLevelIndex);
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->ResetCounter();
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->StopTutorial();
    if (LevelGrid* level = CurrentLevel.Get())
        Engine::Object::Destroy(level->GetSceneObject());
    // This is reached from play as well as from the end screen, so the panel to fade from is
    // looked up.
    CrossFade(Shown(m_ingameContainer) ? m_ingameContainer : VictoryPanel(), m_menuContainer);
    m_currentMenu = m_levelMenu;
    FadeIn(m_levelMenu);
    // After a win the end-screen routine has already asked for these groups, so they are faded in
    // here just when they are still at their lowest alpha.
    for (const Engine::Ref<AutoFadeUI>* group : {&m_trophyAmountGroup, &m_remainingLivesGroup})
        if (AutoFadeUI* panel = group->Get(); panel && panel->Alpha() <= panel->MinAlpha())
            panel->FadeIn(0);
}

void GameController::OptionButton()
{
    PlayMenuSelectSound();
    SwitchCurrentMenu(m_optionsMenu.Get());
}

void GameController::ShopButton()
{
    PlayMenuSelectSound();
    SwitchCurrentMenu(m_shopMenu ? m_shopMenu->MainShop() : nullptr);
}

void GameController::OpenCreditsMenu()
{
    PlayMenuSelectSound();
    SwitchCurrentMenu(m_creditsMenu.Get());
}

void GameController::OpenLanguageMenu()
{
    PlayMenuSelectSound();
    SwitchCurrentMenu(m_languageMenu.Get());
}

void GameController::ToggleMusic()
{
    SettingsManager* settings = SettingsManager::Instance.Get();
    if (!settings)
        return;
    bool on = !settings->Music();
    if (Engine::AudioSource* music = m_musicSource.Get())
    {
        if (on)
            music->Play();
        else
            music->Stop();
    }
    settings->SetMusic(on);
    SetMusicLabel();
}

void GameController::ToggleSound()
{
    SettingsManager* settings = SettingsManager::Instance.Get();
    if (!settings)
        return;
    settings->SetSound(!settings->Sound());
    SetSoundLabel();
}

// Both labels are written from code, so their text has to be set again in the new language.
void GameController::OnLanguageChanged(Zemu::Localization::Language, Zemu::Localization::Language)
{
    SetMusicLabel();
    SetSoundLabel();
}

void GameController::SetMusicLabel()
{
    SettingsManager* settings = SettingsManager::Instance.Get();
    if (Engine::RichTextLabel* label = m_musicText.Get(); label && settings)
        label->SetText(settings->Music() ? m_musicOnString.ToString() : m_musicOffString.ToString());
}

void GameController::SetSoundLabel()
{
    SettingsManager* settings = SettingsManager::Instance.Get();
    if (Engine::RichTextLabel* label = m_soundText.Get(); label && settings)
        label->SetText(settings->Sound() ? m_soundOnString.ToString() : m_soundOffString.ToString());
}

void GameController::SetRemainingLives(int lives)
{
    m_remainingLives = lives;
    if (Brindlet::UI::AnimatedText* label = m_remainingLivesText.Get())
        label->SetText(LivesText(lives));
}

std::string GameController::LivesText(int lives)
{
    return lives == std::numeric_limits<int>::max() ? "<size=80>∞</size>" : std::to_string(lives);
}

// Lists and locks

void GameController::UpdatePartList()
{
    for (std::size_t part = 0; part < PartEntries.size(); ++part)
        if (PartEntry* entry = PartEntries[part].Get())
            entry->SetStatus(IsPartLocked(static_cast<int>(part)));
}

void GameController::UpdateLevelList()
{
    PartEntry* part = m_currentPartIndex >= 0 && m_currentPartIndex < static_cast<int>(PartEntries.size())
                          ? PartEntries[static_cast<std::size_t>(m_currentPartIndex)].Get()
                          : nullptr;
    if (Engine::RichTextLabel* label = m_currentPartText.Get(); label && part)
        label->SetText(part->MainText());
    // A part index outside the table gives 0 levels, and the loop below then hides the rows.
    int levels = GetLevelAmount(m_currentPartIndex);
    for (std::size_t level = 0; level < LevelEntries.size(); ++level)
    {
        LevelEntry* entry = LevelEntries[level].Get();
        if (!entry)
            continue;
        bool shown = static_cast<int>(level) < levels;
        if (shown)
            entry->SetStatus(IsLevelLocked(m_currentPartIndex, static_cast<int>(level)));
        entry->GetSceneObject()->SetActive(shown);
    }
}

// The first level of a part is open. A later one opens once the level before it has a stored value
// other than NOT_INIT, so index 4 depends on index 3. A value that doesn't exist counts as
// NOT_INIT and locks the level.
bool GameController::IsLevelLocked(int partIndex, int levelIndex) const
{
    if (levelIndex == 0)
        return false;
    return StoredValue(partIndex, levelIndex - 1).value_or(NOT_INIT) == NOT_INIT;
}

// Panels

bool GameController::Shown(const Engine::Ref<AutoFadeUI>& panel)
{
    // A missing panel counts as not shown, so the button handlers pass on to their next case.
    AutoFadeUI* shown = panel.Get();
    return shown && shown->GetSceneObject()->ActiveSelf();
}

void GameController::SetShown(const Engine::Ref<AutoFadeUI>& panel, bool shown)
{
    if (AutoFadeUI* hidden = panel.Get())
        hidden->GetSceneObject()->SetActive(shown);
}

void GameController::FadeIn(const Engine::Ref<AutoFadeUI>& panel)
{
    if (AutoFadeUI* faded = panel.Get())
        faded->FadeIn(0);
}

void GameController::FadeOut(const Engine::Ref<AutoFadeUI>& panel)
{
    if (AutoFadeUI* faded = panel.Get())
        faded->FadeOut(0);
}

void GameController::FadeButton(const Engine::Ref<Engine::Button>& button, bool in)
{
    Engine::Button* faded = button.Get();
    AutoFadeUI* panel = faded ? faded->GetSceneObject()->GetComponent<AutoFadeUI>() : nullptr;
    if (panel && in)
        panel->FadeIn(0);
    else if (panel)
        panel->FadeOut(0);
}

// Needs both panels; if one is missing, the other keeps its state too.
void GameController::CrossFade(const Engine::Ref<AutoFadeUI>& from, const Engine::Ref<AutoFadeUI>& to)
{
    if (from && to)
        AutoFadeUI::CrossFade(*from.Get(), *to.Get());
}

// Levels

void GameController::ReadLevelInfo()
{
    m_levelInfo = LevelInfoReader::Read();
}

// Returns 0 for an index outside the table, so callers may ask about the part after the last one
// without a check of their own.
int GameController::GetLevelAmount(int partIndex) const
{
    if (partIndex < 0 || partIndex >= PartAmount())
        return 0;
    return static_cast<int>(m_levelInfo[static_cast<std::size_t>(partIndex)].size());
}

void GameController::SetCurrentLevel(int partIndex, int levelIndex)
{
    m_currentPartIndex = partIndex;
    m_currentLevelIndex = levelIndex;
}

// The index is zero-based, so 3 gives the numeral IV. ToRomanNumeral throws on negative values, so
// an index of -5 is raised to 0, which adds an empty numeral.
std::string GameController::GetPartDisplayText(int index)
{
    return m_partString.ToString() + " " + Extensions::ToRomanNumeral(std::max(index + 1, 0));
}

std::string GameController::GetLevelDisplayText(int index)
{
    return Engine::Format("{0} {1}", m_levelString.ToString(), index + 1);
}

// Gives the next level of the same part, else the first of the next part, else nothing. In a part
// of 20 levels, index 18 leads to 19, and 19 leads to index 0 of the next part if that has levels.
// Trophy locks are not considered; AdvanceLevel checks them.
std::optional<std::pair<int, int>> GameController::NextLevel() const
{
    if (m_currentLevelIndex + 1 < GetLevelAmount(m_currentPartIndex))
        return std::pair(m_currentPartIndex, m_currentLevelIndex + 1);
    if (GetLevelAmount(m_currentPartIndex + 1) > 0)
        return std::pair(m_currentPartIndex + 1, 0);
    return std::nullopt;
}

// A test level carries its own limit, where zero or less means no limit and becomes the largest
// int. Otherwise the limit comes from the level table, and a level outside it gets 0 moves.
int GameController::CurrentMoveLimit() const
{
    if (m_levelTestingMode)
    {
        LevelGrid* level = CurrentLevel.Get();
        return level && level->RequiredMoves() > 0 ? level->RequiredMoves() : std::numeric_limits<int>::max();
    }
    if (m_currentLevelIndex < 0 || m_currentLevelIndex >= GetLevelAmount(m_currentPartIndex))
        return 0;
    return m_levelInfo[static_cast<std::size_t>(m_currentPartIndex)]
                      [static_cast<std::size_t>(m_currentLevelIndex)];
}

// Playing a level

void GameController::LoadLevel(bool loadResource)
{
    if (Engine::RichTextLabel* chapter = m_currentChapterText.Get(); chapter && !m_levelTestingMode)
        chapter->SetText(GetPartDisplayText(m_currentPartIndex) + "\n" +
                         GetLevelDisplayText(m_currentLevelIndex));
    // A restart passes false to reuse the template in hand, but a template that is missing is
    // loaded all the same.
    if (loadResource || !m_currentLevelResource)
    {
        Engine::Resources::UnloadUnusedAssets();
        // Resource paths count parts and levels from 1, the indices here from 0.
        m_currentLevelResource = Engine::Resources::Load<Engine::Template>(
            PathManager::GetResourceLevelPath(m_currentPartIndex + 1, m_currentLevelIndex + 1));
        // This request was made for the level after the former one, so it is dropped and the block
        // below starts a fitting one.
        m_nextLevelLoadRequest = {};
    }
    // The following level is requested while this one is played, for AdvanceLevel to pick up. A
    // restart leaves a request already made alone, and after the last level there is nothing to
    // request.
    if (!m_levelTestingMode && !m_nextLevelLoadRequest)
        if (std::optional<std::pair<int, int>> next = NextLevel())
            m_nextLevelLoadRequest = Engine::ResourceRequest::Start<Engine::Template>(
                PathManager::GetResourceLevelPath(next->first + 1, next->second + 1));
    FadeOut(m_trophyAmountGroup);
    FadeOut(m_remainingLivesGroup);
    // The board is created once the menus have gone, so it doesn't appear behind a half-faded
    // menu.
    Zemu::Extensions::BehaviourExtensions::DoAfter(
        this, Engine::Wait::Until([this] { return MenusFadedOut(); }), [this] { InstantiateLevel(); });
}

// A missing or inactive container counts as faded out; otherwise the wait in LoadLevel might not
// end.
bool GameController::MenusFadedOut() const
{
    AutoFadeUI* menus = m_menuContainer.Get();
    return !menus || !menus->GetSceneObject()->ActiveInHierarchy() || menus->Alpha() <= menus->MinAlpha();
}

void GameController::InstantiateLevel()
{
    Engine::Template* levelTemplate = m_currentLevelResource.Get();
    if (!levelTemplate || !levelTemplate->Root())
    {
        Engine::Log::Error(Engine::Format("Part {0}, level {1} has no level template; it can't be played.",
                                          m_currentPartIndex + 1, m_currentLevelIndex + 1));
        return;
    }
    Engine::SceneObject* placed = Engine::Instantiate(*levelTemplate->Root());
    CurrentLevel = placed->GetComponent<LevelGrid>();
    if (!CurrentLevel)
    {
        Engine::Log::Error("The level template '" + levelTemplate->Name() +
                           "' holds no LevelGrid at its root.");
        // The copy is already in the scene, so it has to be destroyed before giving up.
        Engine::Object::Destroy(placed);
        return;
    }
    SetupLevel();
}

// Resets the state of the last round and ties the shared controls to the new board. It serves
// boards from InstantiateLevel and the placed test level alike.
void GameController::SetupLevel()
{
    LevelGrid* level = CurrentLevel.Get();
    if (!level)
        return;
    m_gameOver = false;
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->SetMaxAllowedMovesForCurrentLevel(CurrentMoveLimit());
    // The list still names the previous board's bodies, and CreateBalls appends to it.
    MoveableObjects.clear();
    CreateBalls(*level);
    BindRotateButton(m_rotateLeftButton.Get(), *level, &LevelGrid::RotateLeft);
    BindRotateButton(m_rotateRightButton.Get(), *level, &LevelGrid::RotateRight);
    level->onRotationStart.Add(this, &GameController::OnLevelRotation);
    if (TileReplacementCollidersManager* pool = m_replacementCollidersManager.Get())
        pool->Register(*level);
    PlaceGamepadCursor();
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->StopTutorial();
    // A pulse left from the previous try would go on, because its routine tests CurrentLevel,
    // which now names the new board.
    StopRestartPulse();
    TutorialManager* tutorial = m_tutorial.Get();
    // The tutorial belongs to the very first level and comes back until that level's trophy is
    // won. The return skips fading in the controls below.
    if (tutorial && m_currentPartIndex == 0 && m_currentLevelIndex == 0 && !HasLevelTrophy(0, 0))
    {
        tutorial->ShowTutorial();
        return;
    }
    // During a part transition the container may not be shown yet; BackButton then brings the
    // controls in when the transition is closed.
    if (Shown(m_ingameContainer))
        ShowGameScreenControls();
}

void GameController::BindRotateButton(Engine::Button* button, LevelGrid& level, void (LevelGrid::*turn)())
{
    if (!button)
        return;
    // The buttons outlast the boards, so listeners for earlier boards are cleared before the new
    // one is added. Listeners that other code added this way go as well.
    button->OnClick().RemoveAllListeners();
    // The board is held through a Ref and looked up at the click, so a click after the board is
    // destroyed does nothing.
    button->OnClick().AddListener(
        [board = Engine::Ref<LevelGrid>(&level), turn]
        {
            if (LevelGrid* turned = board.Get())
                (turned->*turn)();
        });
}

void GameController::ShowGameScreenControls()
{
    FadeIn(m_ingameBottomElements);
    FadeButton(m_rotateLeftButton, true);
    FadeButton(m_rotateRightButton, true);
}

// Walks the tiles once: an End tile gets the win listener, a Start tile gets a ball, and other
// types are passed over.
void GameController::CreateBalls(LevelGrid& level)
{
    m_balls.clear();
    for (GridTile* tile : level.GetSceneObject()->GetComponentsInChildren<GridTile>())
    {
        if (tile->Type() == TileTypes::End)
        {
            if (auto* goal = tile->GetSceneObject()->GetComponentInChildren<EndTile>())
                goal->onBallEnter.Add(this, &GameController::OnBallEnter);
            continue;
        }
        if (tile->Type() != TileTypes::Start)
            continue;
        PlayerBall* original = m_ballTemplate.Get();
        if (!original)
        {
            Engine::Log::Error("The game controller has no ball template; the level starts without balls.");
            return;
        }
        PlayerBall* ball = Engine::Instantiate(*original, level.GetSceneObject());
        Engine::Transform* transform = ball->GetTransform();
        // Copying the local position puts the ball on its tile as long as both have the same
        // parent. The scale is set to one, whatever the template's own scale is.
        transform->SetLocalPosition(tile->GetTransform()->LocalPosition());
        transform->SetLocalScale(Engine::Vector3::One());
        ball->GetSceneObject()->SetActive(true);
        m_balls.emplace_back(ball);
        // NoMovementOnTheGrid reads these bodies to refuse turns while a ball is moving.
        MoveableObjects.emplace_back(ball->GetComponent<Engine::Rigidbody2D>());
    }
}

// Called as a turn starts, so the move is counted at that point and not when the turn ends.
// Direction 1 animates the left button and -1 the right; another value still counts as a move but
// animates neither.
void GameController::OnLevelRotation(int direction)
{
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->Increment();
    Engine::Button* turned = direction == 1    ? m_rotateLeftButton.Get()
                             : direction == -1 ? m_rotateRightButton.Get()
                                               : nullptr;
    if (auto* animation = turned ? turned->GetComponent<Brindlet::UI::ButtonAnimation>() : nullptr)
        animation->PlayAnimation();
    // The left button's SoundHolder serves both directions.
    Engine::Button* left = m_rotateLeftButton.Get();
    if (auto* sound = left ? left->GetComponent<SoundHolder>() : nullptr)
        sound->Play(0.0f);
}

// Out of moves, restarting, advancing

void GameController::NoMovesLeft()
{
    // RotatingGridAllowed refuses further grid turns at this point, so the rotate buttons fade out
    // and the restart button is pointed out instead.
    HighlightRestartButton();
    FadeButton(m_rotateLeftButton, false);
    FadeButton(m_rotateRightButton, false);
}

void GameController::HighlightRestartButton()
{
    // A pulse already running is stopped first, so two routines don't drive the same button.
    StopRestartPulse();
    m_restartButtonAnimationRoutine =
        StartRoutine(HighlightButtonAnimationRoutine(m_ingameRestartButtonSizeAnimation));
}

void GameController::StopRestartPulse()
{
    StopRoutine(m_restartButtonAnimationRoutine);
    m_restartButtonAnimationRoutine = {};
}

// Waits five seconds, then repeats the animation with a gap of 0.1 seconds, so one of 0.4 seconds
// starts about every 0.5 seconds. The Ref is passed by value because the coroutine then keeps its
// own copy across the waits, where a reference could outlive its target.
Engine::Routine
GameController::HighlightButtonAnimationRoutine(Engine::Ref<Brindlet::UI::ButtonAnimation> animation)
{
    double start = Engine::Time::GameTime();
    while (Engine::Time::GameTime() - start < 5.0)
    {
        // Tested in each frame instead of after one long wait, so the routine ends soon after the
        // level is gone.
        if (!CurrentLevel)
            co_return;
        co_await Engine::Wait::NextFrame();
    }
    while (CurrentLevel && animation)
    {
        animation->PlayAnimation();
        co_await Engine::Wait::Seconds(animation->Duration() + 0.1f);
    }
}

// Finds the label that takes the part's name: the first one without a LocalizedLabel. Labels with
// that component are left alone. Null if there is none.
Engine::RichTextLabel* GameController::PartTransitionLabel(AutoFadeUI& screen)
{
    for (Engine::RichTextLabel* label :
         screen.GetSceneObject()->GetComponentsInChildren<Engine::RichTextLabel>(true))
        if (!label->GetComponent<Zemu::Localization::LocalizedLabel>())
            return label;
    return nullptr;
}

// Null without an end screen; Shown and the fade helpers treat that as a missing panel.
Engine::Ref<AutoFadeUI> GameController::VictoryPanel() const
{
    EndScreen* screen = m_victoryScreen.Get();
    return screen ? screen->AutoFade() : nullptr;
}

// Works from the end screen and during play; in other states it returns before touching the level.
void GameController::RestartLevel()
{
    if (Shown(VictoryPanel()))
    {
        PlayMenuSelectSound();
        CrossFade(VictoryPanel(), m_ingameContainer);
    }
    else if (Shown(m_ingameContainer) && !m_gameOver)
    {
        FadeIn(m_ingameContainer);
        PlayMenuSelectSound();
    }
    else
        return;
    CleanUpLevel();
    // Passing false keeps m_currentLevelResource, so the same level is built again from the
    // template already loaded.
    LoadLevel(false);
}

void GameController::AdvanceLevel()
{
    std::optional<std::pair<int, int>> next = NextLevel();
    // The button acts just while the end screen is shown and the next level lies in a part that is
    // open.
    if (!Shown(VictoryPanel()) || !next || IsPartLocked(next->first))
        return;
    PlayMenuSelectSound();
    // Compared before SetCurrentLevel overwrites the part index.
    bool newPart = next->first != m_currentPartIndex;
    SetCurrentLevel(next->first, next->second);
    CleanUpLevel();
    // Takes over the level requested during play. If the request isn't done, LoadLevel(true) loads
    // the level in the usual way; if it is done but gave no asset, LoadLevel notices the missing
    // template and loads it too.
    m_currentLevelResource = m_nextLevelLoadRequest.GetAsset<Engine::Template>();
    bool finished = m_nextLevelLoadRequest.IsDone();
    // An empty request makes LoadLevel start one for the level that follows the new one.
    m_nextLevelLoadRequest = {};
    AutoFadeUI* transition = m_partTransitionScreen.Get();
    if (newPart && transition)
    {
        // m_currentPartIndex already names the new part, so index 1 is shown as II.
        if (Engine::RichTextLabel* label = PartTransitionLabel(*transition))
            label->SetText(m_partString.ToString() + " " +
                           Extensions::ToRomanNumeral(m_currentPartIndex + 1));
        transition->FadeIn(0);
        VictoryPanel()->FadeOut(transition->FadeDuration());
    }
    else
        CrossFade(VictoryPanel(), m_ingameContainer);
    LoadLevel(!finished);
}

// Removes the board but keeps m_currentLevelResource, which RestartLevel needs to build the level
// again. The move counter is reset even when there is no board.
void GameController::CleanUpLevel()
{
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->ResetCounter();
    LevelGrid* level = CurrentLevel.Get();
    if (!level)
        return;
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->StopTutorial();
    Engine::Object::Destroy(level->GetSceneObject());
    Engine::Resources::UnloadUnusedAssets();
}

void GameController::PlayMenuSelectSound()
{
    if (SoundHolder* sound = m_menuSelectSound.Get())
        sound->Play(0.0f);
}

// The gamepad cursor

void GameController::PlaceGamepadCursor()
{
    LevelGrid* level = CurrentLevel.Get();
    GamepadCursor* cursorTemplate = m_gamepadCursorTemplate.Get();
    // There is at most one cursor, placed just while a gamepad is connected. It is a child of the
    // level and goes with it, so SetupLevel asks for a new one on each board.
    if (!level || !cursorTemplate || m_gamepadCursor || !Brindlet::Input::XboxInput::GamepadConnected())
        return;
    m_gamepadCursor = Engine::Instantiate(*cursorTemplate, level->GetSceneObject());
}

void GameController::RemoveGamepadCursor()
{
    if (GamepadCursor* cursor = m_gamepadCursor.Get())
        Engine::Object::Destroy(cursor->GetSceneObject());
    m_gamepadCursor = nullptr;
}

void GameController::OnGamepadConnectionChanged(bool connected)
{
    if (connected)
        PlaceGamepadCursor();
    else
        RemoveGamepadCursor();
}

// Move rules

bool GameController::NoMovementOnTheGrid() const
{
    LevelGrid* level = CurrentLevel.Get();
    // With no level or after the win nothing counts as moving, which is why RotatingTileAllowed
    // tests m_gameOver itself.
    if (!level || m_gameOver)
        return true;
    if (level->IsRotating())
        return false;
    for (const Engine::Ref<GridTile>& tile : level->Tiles())
        if (tile && tile->IsRotating())
            return false;
    // The squared speed is compared, and the limit of 1 is its own square. A velocity of (0.6,
    // 0.7) gives 0.36 + 0.49 = 0.85 and counts as still; (0.8, 0.7) gives 1.13 and refuses the
    // turn. Bodies already destroyed are ignored.
    return std::ranges::all_of(MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body)
                               { return !body || body->Velocity().SqrMagnitude() < 1.0f; });
}

// Asking for permission also trims MoveableObjects of bodies that have been destroyed.
bool GameController::RotatingTileAllowed()
{
    std::erase_if(MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body) { return !body; });
    return NoMovementOnTheGrid() && !m_gameOver;
}

// On top of the rule for single tiles, turning the grid needs a move left. Without a counter there
// is no limit.
bool GameController::RotatingGridAllowed()
{
    MoveCounter* counter = m_globalRotCounter.Get();
    return RotatingTileAllowed() && (!counter || counter->RemainingMoves() > 0) && NoMovementOnTheGrid();
}

// The save file

void GameController::ReadSaveFile()
{
    // With no level table the arrays would be empty, and writing them would replace stored
    // progress, so the file is left untouched.
    if (m_levelInfo.empty())
        return;
    // Sets the shape and the defaults first, so a level the file lacks stays at NOT_INIT.
    InitSaveData(NOT_INIT);
    std::string path = PathManager::GetSaveFilePath();
    if (!Engine::FileSystem::Exists(path))
    {
        WriteSaveFile();
        return;
    }
    // Without the key the file is neither read nor replaced, and play goes on with the defaults.
    XmlEncryptor* encryptor = Encryptor();
    if (!encryptor)
        return;
    Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(path);
    // A failed read is turned into a failed document, so read and decryption errors share the
    // branch below.
    Engine::Result<Engine::XmlDocument> document =
        bytes ? encryptor->Decrypt(*bytes) : Engine::Result<Engine::XmlDocument>::Failure(bytes.Error());
    if (!document)
    {
        // Has to come before WriteSaveFile, which writes to the same path.
        Engine::Status kept = Engine::FileSystem::KeepAsDamaged(path);
        Engine::Log::Error("The save file can't be read (" + document.Error() + "); " +
                           (kept ? "it is kept as '" + path + ".damaged'" : kept.Error()) +
                           " and the progress starts anew.");
        WriteSaveFile();
        return;
    }
    m_saveDocument = std::move(document).Value();
    ReadProgressFromDocument();
}

// Copies the values by position, not by name: the third part element fills part index 2. Elements
// beyond the known parts and levels are ignored, and levels the document lacks keep their value
// from InitSaveData.
void GameController::ReadProgressFromDocument()
{
    Engine::XmlElement root = m_saveDocument->Root();
    std::vector<Engine::XmlElement> parts = PartElements(root);
    for (std::size_t part = 0; part < parts.size() && part < m_levelSaveData.size(); ++part)
    {
        std::vector<Engine::XmlElement> levels = parts[part].Elements();
        for (std::size_t level = 0; level < levels.size() && level < m_levelSaveData[part].size(); ++level)
        {
            std::optional<int> value = InvariantText::ParseInteger<int>(levels[level].Value());
            if (!value)
                Engine::Log::Error("The save file's value '" + levels[level].Value() + "' of " +
                                   parts[part].Name() + "/" + levels[level].Name() +
                                   " is not an integer; the level counts as not completed.");
            m_levelSaveData[part][level] = value.value_or(NOT_INIT);
        }
    }
    // Adds missing root values from the members, so the reads below find an element for each of
    // them.
    EnsureInitAfterMobileUpdate();
    auto text = [&root](std::string_view name) { return root.Element(name).Value(); };
    // Text that isn't an integer leaves the member as it was.
    m_remainingLives =
        InvariantText::ParseInteger<int>(text(REMAINING_LIVES_SAVENAME)).value_or(m_remainingLives);
    SetJewelCount(InvariantText::ParseInteger<int>(text(JEWELS_SAVENAME)).value_or(m_jewels));
    m_lastLifeGainTime = InvariantText::ParseDateTime(text(LAST_LIFE_GAIN_TIME_SAVENAME))
                             .value_or(Zemu::Extensions::MIN_DATE_TIME);
}

// Gives m_levelSaveData the same shape as m_levelInfo, so one pair of indices fits both. The
// jewels are not touched here; WriteSaveFile sets them.
void GameController::InitSaveData(int value)
{
    m_levelSaveData.clear();
    for (const std::vector<int>& part : m_levelInfo)
        m_levelSaveData.emplace_back(part.size(), value);
    m_remainingLives = m_maxLives;
    m_lastLifeGainTime = Zemu::Extensions::MIN_DATE_TIME;
}

// Builds a new document from memory and replaces the one held. It also sets the jewels to 0, so it
// suits a fresh start; later changes go through UpdateLevelScore and ChangeJewelAmount, which edit
// the document in place.
void GameController::WriteSaveFile()
{
    SetJewelCount(0);
    Engine::XmlDocument document;
    Engine::XmlElement root = document.SetRoot("Root");
    for (std::size_t part = 0; part < m_levelSaveData.size(); ++part)
    {
        Engine::XmlElement partElement = root.AddElement(PartElementName(static_cast<int>(part)));
        for (std::size_t level = 0; level < m_levelSaveData[part].size(); ++level)
            partElement.AddElement(LevelElementName(static_cast<int>(level)),
                                   std::to_string(m_levelSaveData[part][level]));
    }
    root.AddElement(REMAINING_LIVES_SAVENAME, std::to_string(m_remainingLives));
    root.AddElement(LAST_LIFE_GAIN_TIME_SAVENAME, InvariantText::FormatDateTime(m_lastLifeGainTime));
    root.AddElement(JEWELS_SAVENAME, std::to_string(m_jewels));
    m_saveDocument = std::move(document);
    EncryptAndWrite();
}

// Completes a document that lacks some of the root values; those already present keep their text.
// The file is written again even if nothing was missing.
void GameController::EnsureInitAfterMobileUpdate()
{
    if (!m_saveDocument)
    {
        Engine::Log::Warning("SaveDocument needs to be loaded before ensuring data init...");
        return;
    }
    Engine::XmlElement root = m_saveDocument->Root();
    if (!root.Element(REMAINING_LIVES_SAVENAME))
        root.AddElement(REMAINING_LIVES_SAVENAME, std::to_string(m_remainingLives));
    if (!root.Element(LAST_LIFE_GAIN_TIME_SAVENAME))
        root.AddElement(LAST_LIFE_GAIN_TIME_SAVENAME, InvariantText::FormatDateTime(m_lastLifeGainTime));
    if (!root.Element(JEWELS_SAVENAME))
        root.AddElement(JEWELS_SAVENAME, std::to_string(m_jewels));
    EncryptAndWrite();
}

// Writes the whole document, however small the change. A failure is logged and the document stays
// in memory, so the next change writes this one along with its own.
void GameController::EncryptAndWrite()
{
    XmlEncryptor* encryptor = m_saveDocument ? Encryptor() : nullptr;
    if (!encryptor)
        return;
    Engine::Result<Engine::Bytes> cipher = encryptor->Encrypt(*m_saveDocument);
    Engine::Status written = cipher
                                 ? Engine::FileSystem::WriteAllBytes(PathManager::GetSaveFilePath(), *cipher)
                                 : Engine::Status::Failure(cipher.Error());
    if (!written)
        Engine::Log::Error("The save file can't be written: " + written.Error());
}

// Created at first use and then kept. A failure to get the key is not remembered, so the next call
// asks again; callers take null to mean that the file must be left alone.
XmlEncryptor* GameController::Encryptor()
{
    if (m_encryptor)
        return &*m_encryptor;
    Engine::Result<Engine::Bytes> key = CipherSettings::KeyFor("savegame.dat");
    if (!key)
    {
        Engine::Log::Error("The save file can't be read or written without its key: " + key.Error());
        return nullptr;
    }
    return &m_encryptor.emplace(std::move(key).Value());
}

// Clears the saved preferences as well as the progress. Memory is reset before the file is written
// from it, and the trophies are counted last, which gives 0.
void GameController::WipeSaveData()
{
    Engine::Preferences::DeleteAll();
    InitSaveData(NOT_INIT);
    WriteSaveFile();
    CountTrophiesFromProgress();
}

void GameController::UpdateLevelScore(int score, int partIndex, int levelIndex, bool writeToFile)
{
    // Keeps the indexing below inside the arrays: a level without a stored value is logged and
    // dropped.
    if (!StoredValue(partIndex, levelIndex))
    {
        Engine::Log::Error(Engine::Format("There is no level {0} in part {1} to store a score for.",
                                          levelIndex + 1, partIndex + 1));
        return;
    }
    m_levelSaveData[static_cast<std::size_t>(partIndex)][static_cast<std::size_t>(levelIndex)] = score;
    // Memory is up to date by now; what follows concerns the file.
    if (!writeToFile || !m_saveDocument)
        return;
    Engine::XmlElement part = FindOrAddPartElement(partIndex);
    FindOrAddLevelElement(part, partIndex, levelIndex).SetValue(std::to_string(score));
    EncryptAndWrite();
}

// Fills the gap before the wanted part. With two parts in the document and index 4, it adds
// Part_03 and Part_04 with their stored values, then returns a new Part_05.
Engine::XmlElement GameController::FindOrAddPartElement(int partIndex)
{
    Engine::XmlElement root = m_saveDocument->Root();
    if (Engine::XmlElement found = root.Element(PartElementName(partIndex)))
        return found;
    // Parts are read back by position, so the parts before this one are written too.
    for (auto part = static_cast<int>(PartElements(root).size()); part < partIndex; ++part)
    {
        Engine::XmlElement added = root.AddElement(PartElementName(part));
        // The value exists, because InitSaveData made an entry for each level in m_levelInfo.
        for (int level = 0; level < GetLevelAmount(part); ++level)
            added.AddElement(LevelElementName(level), std::to_string(*StoredValue(part, level)));
    }
    return root.AddElement(PartElementName(partIndex));
}

// With ten levels present and index 12, it adds Level_011 and Level_012, then returns Level_013
// without text, which the caller sets.
Engine::XmlElement GameController::FindOrAddLevelElement(Engine::XmlElement part, int partIndex,
                                                         int levelIndex)
{
    if (Engine::XmlElement found = part.Element(LevelElementName(levelIndex)))
        return found;
    // Levels are read back by position, so the levels before this one are written too.
    for (auto level = static_cast<int>(part.Elements().size()); level < levelIndex; ++level)
        part.AddElement(LevelElementName(level),
                        std::to_string(StoredValue(partIndex, level).value_or(NOT_INIT)));
    return part.AddElement(LevelElementName(levelIndex));
}

// Tells a level outside the data, which has no value, from one not completed yet, which holds
// NOT_INIT.
std::optional<int> GameController::StoredValue(int partIndex, int levelIndex) const
{
    if (partIndex < 0 || static_cast<std::size_t>(partIndex) >= m_levelSaveData.size())
        return std::nullopt;
    const std::vector<int>& part = m_levelSaveData[static_cast<std::size_t>(partIndex)];
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= part.size())
        return std::nullopt;
    return part[static_cast<std::size_t>(levelIndex)];
}

// Callers must make sure that a document is loaded. The change reaches the file with the next
// EncryptAndWrite.
void GameController::SetRootValue(std::string_view name, const std::string& text)
{
    Engine::XmlElement root = m_saveDocument->Root();
    Engine::XmlElement element = root.Element(name);
    if (!element)
        element = root.AddElement(name);
    element.SetValue(text);
}

// Trophies

void GameController::CountTrophiesFromProgress()
{
    // The save document has no trophy count, so it is worked out from the stored level values.
    int count = 0;
    for (int part = 0; part < PartAmount(); ++part)
        for (int level = 0; level < GetLevelAmount(part); ++level)
            count += HasLevelTrophy(part, level) ? 1 : 0;
    SetTrophies(count);
}

void GameController::SetTrophies(int amount)
{
    m_trophyAmount = amount;
    if (Brindlet::UI::AnimatedText* label = m_trophyAmountText.Get())
        label->SetText(std::to_string(amount));
}

// A trophy needs a stored value no higher than the level's move limit: with a limit of 12, a
// stored 12 earns it and 13 doesn't. A level not completed or outside the table has none.
bool GameController::HasLevelTrophy(int partIndex, int levelIndex) const
{
    std::optional<int> stored = StoredValue(partIndex, levelIndex);
    if (!stored || *stored == NOT_INIT || levelIndex >= GetLevelAmount(partIndex))
        return false;
    return m_levelInfo[static_cast<std::size_t>(partIndex)][static_cast<std::size_t>(levelIndex)] >= *stored;
}

// A part without levels, or an index outside the table, gives true, since no level fails the test.
bool GameController::HasEarnedAllTrophies(int partIndex) const
{
    for (int level = 0; level < GetLevelAmount(partIndex); ++level)
        if (!HasLevelTrophy(partIndex, level))
            return false;
    return true;
}

// A part opens at its exact requirement: if 30 are needed, 29 trophies keep it locked and 30 open
// it. An index outside the table counts as locked.
bool GameController::IsPartLocked(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= TROPHY_REQUIREMENTS.size())
        return true;
    return m_trophyAmount < TROPHY_REQUIREMENTS[static_cast<std::size_t>(index)];
}

// Jewels

void GameController::SetJewelCount(int amount)
{
    m_jewels = amount;
    if (Brindlet::UI::AnimatedText* label = m_jewelText.Get())
        label->SetText(Engine::Format("{0} <sprite=\"jewels\" index=0 tint=1>", amount));
}

void GameController::ChangeJewelAmount(int change)
{
    SetJewelCount(m_jewels + change);
    // With no document loaded the new amount lives in memory and on the label, and nothing is
    // written.
    if (!m_saveDocument)
        return;
    SetRootValue(JEWELS_SAVENAME, std::to_string(m_jewels));
    EncryptAndWrite();
}

// The price is checked before anything changes: with 50 jewels, a price of 50 leaves 0, and 51 is
// refused with the count unchanged.
bool GameController::TrySpendJewels(int amount)
{
    if (m_jewels < amount)
        return false;
    ChangeJewelAmount(-amount);
    return true;
}

// The win

void GameController::OnBallEnter()
{
    if (!m_gameOver)
        StartRoutine(ShowEndScreenRoutine(true));
}

Engine::Routine GameController::ShowEndScreenRoutine(bool gameWon)
{
    if (Popup* popup = Popup::Instance(); popup && popup->Open())
        popup->ClosePopup(true);
    // Set before the first wait, so a second ball reaching a goal in that time doesn't start the
    // routine again, and turns are refused.
    m_gameOver = true;
    co_await Engine::Wait::Seconds(0.5f);
    if (m_levelTestingMode)
    {
        // RestartLevel refuses to act during play while this is set.
        m_gameOver = false;
        RestartLevel();
        co_return;
    }
    // Read before UpdateLevelScore overwrites it. Replaying a completed level finds another value
    // and brings no second reward.
    bool firstTime = StoredValue(m_currentPartIndex, m_currentLevelIndex) == NOT_INIT;
    if (firstTime)
    {
        UpdateLevelScore(LEVEL_COMPLETED, m_currentPartIndex, m_currentLevelIndex, true);
        ChangeJewelAmount(JEWELS_PER_LEVEL_GAIN);
        StartRoutine(AddTrophyRoutine());
    }
    if (Engine::Button* advance = m_advanceLevelButton.Get())
    {
        // Asked after the trophy routine is started, so a trophy just won can count towards
        // opening the next part.
        bool allowed = AdvanceAllowed();
        advance->SetInteractable(allowed);
        if (Engine::Graphic* graphic = advance->TargetGraphic())
        {
            Engine::Color color = graphic->GetColor();
            color.a = allowed ? 1.0f : 0.4f;
            graphic->SetColor(color);
        }
    }
    FadeOut(m_ingameContainer);
    FadeIn(VictoryPanel());
    if (EndScreen* screen = m_victoryScreen.Get())
        screen->Init(gameWon, firstTime);
    for (AutoFadeUI* group : {m_trophyAmountGroup.Get(), m_remainingLivesGroup.Get()})
        if (group)
            group->FadeIn(1.0f);
}

// Follows the same path as NextLevel but adds the lock: after the last level of a part, the next
// part must have levels and enough trophies must be held.
bool GameController::AdvanceAllowed() const
{
    if (m_currentLevelIndex + 1 < GetLevelAmount(m_currentPartIndex))
        return true;
    return GetLevelAmount(m_currentPartIndex + 1) > 0 && !IsPartLocked(m_currentPartIndex + 1);
}

Engine::Routine GameController::AddTrophyRoutine()
{
    // Counted before the wait and shown after it, so lock checks made in those two seconds see the
    // new amount.
    ++m_trophyAmount;
    co_await Engine::Wait::Seconds(2.0f);
    SetTrophies(m_trophyAmount);
    // The count grows by one, so an equal requirement marks the moment a part opens. With
    // requirements of 0, 15 and 30, the 15th trophy finds entry 1, the second part, and the 16th
    // finds nothing.
    auto opened = std::ranges::find(TROPHY_REQUIREMENTS, m_trophyAmount);
    auto part = static_cast<int>(opened - TROPHY_REQUIREMENTS.begin());
    // The player may have left the end screen during the wait; the part is open all the same, but
    // it isn't announced.
    if (opened == TROPHY_REQUIREMENTS.end() || part >= PartAmount() || !Shown(VictoryPanel()))
        co_return;
    if (Engine::RichTextLabel* label = m_unlockedPartText.Get())
        label->SetText(GetPartDisplayText(part));
    FadeIn(m_partUnlockScreen);
    FadeOut(m_victoryScreen ? m_victoryScreen->ButtonsGroup() : nullptr);
    if (Engine::Animator* lockAnimator = m_lockAnimator.Get())
        lockAnimator->SetTrigger("Unlock");
}
