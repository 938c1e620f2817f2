#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/xml/XmlDocument.h"
#include "framework/core/extensions/DateTime.h"
#include "framework/core/singletons/XSingletonBehaviour.h"
#include "game/persistence/XmlEncryptor.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

class LevelGrid;
class SoundHolder;

/// The game's central singleton: the level being played and the rules that allow a tile turn or a board
/// turn, and the player's progress: per-level results, trophies, jewels and the save file "savegame.dat".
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

    static void Describe(Engine::TypeBuilder<GameController>& type);

    int SingletonInitPriority() const override { return 2; }

    // Levels
    /// Reads the move limits of "LevelInfo".
    void ReadLevelInfo();
    /// The number of parts in "LevelInfo".
    int PartAmount() const { return static_cast<int>(m_levelInfo.size()); }
    /// The number of levels of part partIndex (0 for a part that does not exist).
    int GetLevelAmount(int partIndex) const;
    int CurrentPartIndex() const { return m_currentPartIndex; }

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

    /// Played by every tile turn.
    Engine::Ref<SoundHolder> TileRotationSound;
    /// The bodies of the current level whose motion holds back turns: its balls and loose objects.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> MoveableObjects;
    /// The level being played, or none.
    Engine::Ref<LevelGrid> CurrentLevel;

protected:
    /// Removes a board left in the scene, reads "LevelInfo" and the save file and counts the trophies.
    void Start() override;

private:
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
