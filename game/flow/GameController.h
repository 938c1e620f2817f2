#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"
#include "engine/events/ListenerId.h"
#include "engine/files/ResourceRequest.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Template.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/xml/XmlDocument.h"
#include "framework/core/extensions/DateTime.h"
#include "framework/core/localization/Language.h"
#include "framework/core/localization/LocalizedString.h"
#include "framework/core/singletons/XSingletonBehaviour.h"
#include "game/persistence/XmlEncryptor.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
class AudioSource;
class Button;
class Canvas;
} // namespace Engine

namespace Brindlet::UI
{
class AnimatedText;
class AutoFadeUI;
class ButtonAnimation;
class ScrollList;
} // namespace Brindlet::UI

class EndScreen;
class GamepadCursor;
class LevelEntry;
class LevelGrid;
class MoveCounter;
class PartEntry;
class PlayerBall;
class ShopMenu;
class SoundHolder;
class TileReplacementCollidersManager;
class TutorialManager;

/// The game's central singleton: start-up behind the loading screen, the menus and their navigation, the
/// part and level lists with their locks, the level being played and the rules that allow a tile turn or a
/// board turn, and the player's progress: per-level results, trophies, jewels and the save file
/// "savegame.dat".
class GameController : public Zemu::XSingletonBehaviour<GameController>
{
public:
    // Progress constants
    static constexpr int JEWELS_PER_LEVEL_GAIN = 10;
    /// Trophies needed for parts 1 to 5; at most this many parts are played.
    static constexpr std::array<int, 5> TROPHY_REQUIREMENTS{0, 12, 25, 38, 50};
    static constexpr int NOT_INIT = -1;
    static constexpr int LEVEL_COMPLETED = 1;
    static constexpr std::string_view PART_SUBSTRING = "Part_";
    static constexpr std::string_view REMAINING_LIVES_SAVENAME = "RemainingLives";
    static constexpr std::string_view LAST_LIFE_GAIN_TIME_SAVENAME = "LastLifeGainTime";
    static constexpr std::string_view JEWELS_SAVENAME = "Jewels";
    /// Game seconds after launch at which the menu opens at the earliest.
    static constexpr double MENU_OPENING_TIME = 3.0;

    static void Describe(Engine::TypeBuilder<GameController>& type);

    int SingletonInitPriority() const override { return 2; }
    /// Opens the menu once the advert service reports its start: at 3 s after launch, or at once when
    /// that is no more than half a second away.
    void SingletonInit() override;

    // Menus
    /// Shows the main menu, applies the stored music and sound settings and makes the part and level rows.
    void InitMenu();
    /// Cross-fades from the current menu to menu, unless the dialog is open.
    void SwitchCurrentMenu(Brindlet::UI::AutoFadeUI* menu);
    /// The confirm action: main menu to part list, part to level list, level list to the level; in the
    /// language menu it takes the selected language.
    void StartButton();
    /// One screen up; quits on the main menu.
    void BackButton();
    void OptionButton();
    void ShopButton();
    void OpenCreditsMenu();
    void OpenLanguageMenu();
    /// Switches the music on or off, with its label and setting.
    void ToggleMusic();
    /// Switches the sound effects on or off, with their label and setting.
    void ToggleSound();
    /// Leaves the level (or the end screen) for the level list, centred on the current level.
    void ReturnToLevelMenu();
    /// The panel last switched to, or null while a level is played.
    Brindlet::UI::AutoFadeUI* CurrentMenu() const { return m_currentMenu.Get(); }
    Brindlet::UI::AutoFadeUI* LanguageMenuPanel() const { return m_languageMenu.Get(); }
    Brindlet::UI::AutoFadeUI* CreditsMenuPanel() const { return m_creditsMenu.Get(); }

    // Lists and locks
    /// Locks each part row by the trophies.
    void UpdatePartList();
    /// Titles the level list with the current part and shows one row per level of it, locked by the save.
    void UpdateLevelList();
    /// Level 0 is open; any other once the level before it is completed (in the current part).
    bool IsLevelLocked(int levelIndex) const { return IsLevelLocked(m_currentPartIndex, levelIndex); }
    bool IsLevelLocked(int partIndex, int levelIndex) const;
    /// Relabels the music and sound rows in the new language.
    void OnLanguageChanged(Zemu::Localization::Language from, Zemu::Localization::Language to);
    int RemainingLives() const { return m_remainingLives; }
    /// Stores the lives and shows them ("<size=80>∞</size>" for the largest int).
    void SetRemainingLives(int lives);
    /// The lives label's text for lives.
    static std::string LivesText(int lives);

    // Levels
    /// Reads the move limits of "LevelInfo".
    void ReadLevelInfo();
    /// The number of parts in "LevelInfo".
    int PartAmount() const { return static_cast<int>(m_levelInfo.size()); }
    /// The number of levels of part partIndex (0 for a part that does not exist).
    int GetLevelAmount(int partIndex) const;
    int CurrentPartIndex() const { return m_currentPartIndex; }
    int CurrentLevelIndex() const { return m_currentLevelIndex; }
    /// Chooses the level that LoadLevel loads (both counted from 0), as the level list does.
    void SetCurrentLevel(int partIndex, int levelIndex);
    /// The word for a part and the Roman numeral of part index + 1 ("Part II" for 1).
    std::string GetPartDisplayText(int index);
    /// The word for a level and level index + 1 ("Level 5" for 4).
    std::string GetLevelDisplayText(int index);

    // Playing a level
    /// Labels the game screen, takes the current level's template (loaded now when loadResource or none
    /// is held), starts loading the next level's in the background, and once the menus have faded out
    /// places the level and sets it up.
    void LoadLevel(bool loadResource);
    /// Readies the placed level: move limit, balls and goals, board turns counted, tutorial.
    void SetupLevel();
    /// Creates a ball on every start tile of level and listens to its goals.
    void CreateBalls(LevelGrid& level);
    /// Counts a board turn that has begun (direction +1 left, -1 right).
    void OnLevelRotation(int direction);
    /// Moves = 0 and, when a level is placed, removes it and releases what nothing uses any more.
    void CleanUpLevel();
    void PlayMenuSelectSound();

    // Out of moves, restarting, advancing
    /// The last move is made: the restart button pulses and the rotate buttons fade out.
    void NoMovesLeft();
    /// Starts the restart button's pulse (a running one is stopped first).
    void HighlightRestartButton();
    /// 5 s after it starts, and as long as a level is placed, plays animation again and again, its duration
    /// + 0.1 s apart.
    Engine::Routine HighlightButtonAnimationRoutine(Engine::Ref<Brindlet::UI::ButtonAnimation> animation);
    /// From the end screen, or from the game screen while the level is not over: the level again, from the
    /// held template.
    void RestartLevel();
    /// From the end screen: the next level, through the part-transition screen when it is the first of a
    /// new part; nothing when there is no next level or its part is locked.
    void AdvanceLevel();

    // Move rules
    /// True without a current level or once the level is over; else true only while the board and every
    /// tile are still and every registered body is slower than 1 unit per second.
    bool NoMovementOnTheGrid() const;
    /// Drops destroyed bodies, then: nothing moves and the level is not over.
    bool RotatingTileAllowed();
    /// A tile turn is allowed and nothing moves.
    bool RotatingGridAllowed();

    // The save file
    /// Reads "savegame.dat" into the progress, or writes a new one; a file that can't be deciphered is
    /// kept as "savegame.dat.damaged" and the progress starts anew.
    void ReadSaveFile();
    /// Every level of every part gets value, the lives their maximum, the last life gain the zero date.
    void InitSaveData(int value);
    /// A new document from the progress in memory (the jewels cleared), written at once.
    void WriteSaveFile();
    /// Adds the lives, last-life-gain and jewel elements the document lacks, then writes the file.
    void EnsureInitAfterMobileUpdate();
    /// Enciphers the document and replaces the file with it.
    void EncryptAndWrite();
    /// Clears the preference store and starts the progress anew, in memory and in the file.
    void WipeSaveData();
    /// Stores score for the level; with writeToFile also in the document, written at once.
    void UpdateLevelScore(int score, int partIndex, int levelIndex, bool writeToFile);

    // Trophies
    /// Counts the levels with a trophy into Trophies.
    void CountTrophiesFromProgress();
    int Trophies() const { return m_trophyAmount; }
    void SetTrophies(int amount);
    /// The level is completed within its move limit.
    bool HasLevelTrophy(int partIndex, int levelIndex) const;
    /// HasLevelTrophy in the current part.
    bool HasLevelTrophy(int levelIndex) const { return HasLevelTrophy(m_currentPartIndex, levelIndex); }
    bool HasEarnedAllTrophies(int partIndex) const;
    /// The trophy count is below the part's requirement.
    bool IsPartLocked(int index) const;

    // Jewels
    int JewelCount() const { return m_jewels; }
    void SetJewelCount(int amount);
    /// Changes the jewels by change and writes the file.
    void ChangeJewelAmount(int change);
    /// Spends amount jewels when there are that many; false (nothing changed) when not.
    bool TrySpendJewels(int amount);

    // The win
    /// A ball reached a goal: unless the level is already over, the end sequence runs.
    void OnBallEnter();
    /// Ends the level: 0.5 s later a first win stores the result, adds the jewels and the trophy, and the
    /// game screen gives way to the end screen, whose advance button is open only towards an open level.
    Engine::Routine ShowEndScreenRoutine(bool gameWon);
    /// One trophy more now; 2 s later its label shows it, and a part it opens is announced.
    Engine::Routine AddTrophyRoutine();

    // The gamepad cursor
    /// Places a cursor from the cursor template on the current level while a gamepad is connected and no
    /// cursor is placed (at the level's set-up and when a gamepad connects).
    void PlaceGamepadCursor();
    /// Destroys the placed cursor (a cursor also goes with its level).
    void RemoveGamepadCursor();
    /// Places the cursor when a gamepad connects and removes it when the last one goes.
    void OnGamepadConnectionChanged(bool connected);
    /// The cursor on the current level, or null.
    GamepadCursor* PlacedGamepadCursor() const { return m_gamepadCursor.Get(); }

    // The game screen
    /// The count of board turns left, or null.
    MoveCounter* GlobalRotCounter() const { return m_globalRotCounter.Get(); }
    /// Fades the game screen's bottom elements and both rotate buttons in.
    void ShowGameScreenControls();
    Engine::Button* RotateLeftButton() const { return m_rotateLeftButton.Get(); }
    Engine::Button* RotateRightButton() const { return m_rotateRightButton.Get(); }
    Brindlet::UI::AutoFadeUI* IngameBottomElements() const { return m_ingameBottomElements.Get(); }
    Brindlet::UI::ButtonAnimation* IngameRestartButtonSizeAnimation() const
    {
        return m_ingameRestartButtonSizeAnimation.Get();
    }

    /// Played by every tile turn.
    Engine::Ref<SoundHolder> TileRotationSound;
    /// The bodies of the current level whose motion holds back turns: its balls and loose objects.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> MoveableObjects;
    /// The level being played, or none.
    Engine::Ref<LevelGrid> CurrentLevel;
    /// The rows of the part list, one per part, and of the level list, one per level of the longest part.
    std::vector<Engine::Ref<PartEntry>> PartEntries;
    std::vector<Engine::Ref<LevelEntry>> LevelEntries;

protected:
    /// Removes a board left in the scene, reads "LevelInfo" and the save file and counts the trophies;
    /// in level-testing mode sets up the level placed in the scene instead.
    void Start() override;
    /// Listens to gamepad connections, language changes and the move counter running out of moves.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The advert service has started (successfully or not): opens the menu on time.
    void OnAdsInitialized();
    /// InitMenu, then the loading screen goes.
    void OpenMenu();
    /// Whether panel's object is active.
    static bool Shown(const Engine::Ref<Brindlet::UI::AutoFadeUI>& panel);
    static void SetShown(const Engine::Ref<Brindlet::UI::AutoFadeUI>& panel, bool shown);
    static void FadeIn(const Engine::Ref<Brindlet::UI::AutoFadeUI>& panel);
    static void FadeOut(const Engine::Ref<Brindlet::UI::AutoFadeUI>& panel);
    /// Fades the panel of button's object in or out.
    static void FadeButton(const Engine::Ref<Engine::Button>& button, bool in);
    static void CrossFade(const Engine::Ref<Brindlet::UI::AutoFadeUI>& from,
                          const Engine::Ref<Brindlet::UI::AutoFadeUI>& to);
    /// Makes the rows of the part and level lists.
    void CreateListRows();
    void SetMusicLabel();
    void SetSoundLabel();

    /// Sets up the level placed in the scene, keeping a copy of it for restarts.
    void StartLevelTesting();
    /// The level after the current one: the next of its part, else the first of the next part.
    std::optional<std::pair<int, int>> NextLevel() const;
    /// The move limit of the current level ("LevelInfo", or in level-testing mode the board's own).
    int CurrentMoveLimit() const;
    /// Places the held template as the current level and sets it up.
    void InstantiateLevel();
    /// The menu container has faded out (or is hidden, or there is none).
    bool MenusFadedOut() const;
    /// The first label under screen that no localized label writes (those show the screen's fixed texts).
    static Engine::RichTextLabel* PartTransitionLabel(Brindlet::UI::AutoFadeUI& screen);
    /// The end screen's own panel, or null.
    Engine::Ref<Brindlet::UI::AutoFadeUI> VictoryPanel() const;
    /// Replaces the code-added click listeners of button by one that turns level.
    static void BindRotateButton(Engine::Button* button, LevelGrid& level, void (LevelGrid::*turn)());
    void StopRestartPulse();
    /// Whether the end screen may advance: always within a part, else when a next part exists and is open.
    bool AdvanceAllowed() const;

    /// The stored value of a level, or none for a level "LevelInfo" does not list.
    std::optional<int> StoredValue(int partIndex, int levelIndex) const;
    /// The part's element in the document, with the parts before it, made when missing.
    Engine::XmlElement FindOrAddPartElement(int partIndex);
    /// The level's element in part's element, with the levels before it, made when missing.
    Engine::XmlElement FindOrAddLevelElement(Engine::XmlElement part, int partIndex, int levelIndex);
    /// Sets the root's element name to text, adding it when missing.
    void SetRootValue(std::string_view name, const std::string& text);
    /// The save file's encryptor, made on first use; null (with an error logged) when its key is missing.
    XmlEncryptor* Encryptor();
    /// Takes the progress, lives, jewels and last life gain from the document.
    void ReadProgressFromDocument();

    bool m_levelTestingMode = false;
    Engine::Ref<PlayerBall> m_ballTemplate;
    Engine::Ref<GamepadCursor> m_gamepadCursorTemplate;
    Engine::Ref<TileReplacementCollidersManager> m_replacementCollidersManager;
    Engine::Ref<TutorialManager> m_tutorial;
    Engine::Ref<Engine::AudioSource> m_musicSource;
    // Menus
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_menuContainer;
    Engine::Ref<Engine::Canvas> m_uiCanvas;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_mainMenu;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_optionsMenu;
    Engine::Ref<ShopMenu> m_shopMenu;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_creditsMenu;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_languageMenu;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_partMenu;
    Engine::Ref<Brindlet::UI::ScrollList> m_partList;
    Engine::Ref<PartEntry> m_partEntryTemplate;
    Zemu::Localization::LocalizedString m_partString;
    Zemu::Localization::LocalizedString m_loadingText;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_levelMenu;
    Engine::Ref<Engine::RichTextLabel> m_currentPartText;
    Engine::Ref<Brindlet::UI::ScrollList> m_levelList;
    Engine::Ref<LevelEntry> m_levelEntryTemplate;
    Zemu::Localization::LocalizedString m_levelString;
    // Options
    Engine::Ref<Engine::RichTextLabel> m_soundText;
    Zemu::Localization::LocalizedString m_soundOnString;
    Zemu::Localization::LocalizedString m_soundOffString;
    Engine::Ref<Engine::RichTextLabel> m_musicText;
    Zemu::Localization::LocalizedString m_musicOnString;
    Zemu::Localization::LocalizedString m_musicOffString;
    // Displays
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_trophyAmountGroup;
    Engine::Ref<Brindlet::UI::AnimatedText> m_trophyAmountText;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_remainingLivesGroup;
    Engine::Ref<Brindlet::UI::AnimatedText> m_remainingLivesText;
    Engine::Ref<Engine::RichTextLabel> m_timeUntilNextLifeGainText;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_jewelGroup;
    Engine::Ref<Brindlet::UI::AnimatedText> m_jewelText;
    // End of level
    Engine::Ref<EndScreen> m_victoryScreen;
    Engine::Ref<Engine::Button> m_advanceLevelButton;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_partUnlockScreen;
    Engine::Ref<Engine::Animator> m_lockAnimator;
    Engine::Ref<Engine::RichTextLabel> m_unlockedPartText;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_partTransitionScreen;
    // Game screen
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_ingameContainer;
    Engine::Ref<Engine::RichTextLabel> m_currentChapterText;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_ingameBottomElements;
    Engine::Ref<Engine::Button> m_rotateLeftButton;
    Engine::Ref<Engine::Button> m_rotateRightButton;
    Engine::Ref<Brindlet::UI::ButtonAnimation> m_ingameRestartButtonSizeAnimation;
    Engine::RoutineHandle m_restartButtonAnimationRoutine;
    Engine::Ref<MoveCounter> m_globalRotCounter;
    Engine::Ref<SoundHolder> m_menuSelectSound;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_currentMenu;
    Engine::ListenerId m_adsListener{};
    Engine::ListenerId m_noMovesLeftListener{};

    Engine::Ref<Engine::Template> m_currentLevelResource;
    /// The copy of the placed level that restarts use in level-testing mode.
    std::unique_ptr<Engine::Template> m_testLevelCopy;
    Engine::ResourceRequest m_nextLevelLoadRequest;
    std::vector<Engine::Ref<PlayerBall>> m_balls;
    Engine::Ref<GamepadCursor> m_gamepadCursor;
    bool m_gameOver = false;
    int m_currentPartIndex = -1;
    int m_currentLevelIndex = -1;
    std::vector<std::vector<int>> m_levelInfo;
    std::vector<std::vector<int>> m_levelSaveData;
    int m_maxLives = 0;
    Zemu::Extensions::DateTime m_lastLifeGainTime = Zemu::Extensions::MIN_DATE_TIME;
    int m_remainingLives = 0;
    int m_jewels = 0;
    std::optional<Engine::XmlDocument> m_saveDocument;
    std::optional<XmlEncryptor> m_encryptor;
    int m_trophyAmount = 0;
};
