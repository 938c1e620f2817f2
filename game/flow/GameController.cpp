#include "game/flow/GameController.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Preferences.h"
#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Format.h"
#include "framework/core/extensions/BehaviourExtensions.h"
#include "framework/core/extensions/InvariantText.h"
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
#include "game/persistence/CipherSettings.h"
#include "game/persistence/PathManager.h"
#include "game/sound/SoundHolder.h"
#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <limits>

using Zemu::Extensions::InvariantText;

namespace
{

std::string PartElementName(int partIndex)
{
    return Engine::Format("Part_{0:D2}", partIndex + 1);
}

std::string LevelElementName(int levelIndex)
{
    return Engine::Format("Level_{0:D3}", levelIndex + 1);
}

/// The root's elements whose names contain "Part_", in order.
std::vector<Engine::XmlElement> PartElements(const Engine::XmlElement& root)
{
    std::vector<Engine::XmlElement> parts = root.Elements();
    std::erase_if(parts, [](const Engine::XmlElement& element)
                  { return element.Name().find(GameController::PART_SUBSTRING) == std::string::npos; });
    return parts;
}

} // namespace

void GameController::Describe(Engine::TypeBuilder<GameController>& type)
{
    type.Base<Zemu::XSingletonBehaviour<GameController>>()
        .Order(-100)
        .DisallowMultiple()
        .Field("_levelTestingMode", &GameController::m_levelTestingMode)
        .Field("_ballTemplate", &GameController::m_ballTemplate)
        .Field("_gamepadCursorTemplate", &GameController::m_gamepadCursorTemplate)
        .Field("_replacementCollidersManager", &GameController::m_replacementCollidersManager)
        .Field("_tutorial", &GameController::m_tutorial)
        .Field("TileRotationSound", &GameController::TileRotationSound, {}, Engine::FieldAccess::Public)
        .Field("_partString", &GameController::m_partString)
        .Field("_levelString", &GameController::m_levelString)
        .Field("_lockAnimator", &GameController::m_lockAnimator)
        .Field("_unlockedPartText", &GameController::m_unlockedPartText)
        .Field("_currentChapterText", &GameController::m_currentChapterText)
        .Field("_globalRotCounter", &GameController::m_globalRotCounter)
        .Field("_menuSelectSound", &GameController::m_menuSelectSound)
        .Field("_maxLives", &GameController::m_maxLives)
        .Method("WipeSaveData", &GameController::WipeSaveData);
}

void GameController::Start()
{
    if (m_levelTestingMode)
    {
        StartLevelTesting();
        return;
    }
    if (auto* placed = Engine::SceneManager::FindObjectOfType<LevelGrid>())
        Engine::Object::Destroy(placed->GetSceneObject());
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
    Engine::Json copy = Engine::SceneFile::Write({placed->GetSceneObject()});
    if (auto root = Engine::SceneFile::BuildDetached(copy))
    {
        m_testLevelCopy =
            std::make_unique<Engine::Template>(placed->GetSceneObject()->Name(), std::move(root).Value());
        m_currentLevelResource = m_testLevelCopy.get();
    }
    CurrentLevel = placed;
    SetupLevel();
}

void GameController::OnEnable()
{
    Brindlet::Input::GamepadConnectionManager::GamepadConnectionChanged.Add(
        this, &GameController::OnGamepadConnectionChanged);
}

void GameController::OnDisable()
{
    Brindlet::Input::GamepadConnectionManager::GamepadConnectionChanged.Remove(
        this, &GameController::OnGamepadConnectionChanged);
}

// Levels

void GameController::ReadLevelInfo()
{
    m_levelInfo = LevelInfoReader::Read();
}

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

std::string GameController::GetPartDisplayText(int index)
{
    return m_partString.ToString() + " " + Extensions::ToRomanNumeral(std::max(index + 1, 0));
}

std::string GameController::GetLevelDisplayText(int index)
{
    return Engine::Format("{0} {1}", m_levelString.ToString(), index + 1);
}

std::optional<std::pair<int, int>> GameController::NextLevel() const
{
    if (m_currentLevelIndex + 1 < GetLevelAmount(m_currentPartIndex))
        return std::pair(m_currentPartIndex, m_currentLevelIndex + 1);
    if (GetLevelAmount(m_currentPartIndex + 1) > 0)
        return std::pair(m_currentPartIndex + 1, 0);
    return std::nullopt;
}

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
    if (loadResource || !m_currentLevelResource)
    {
        Engine::Resources::UnloadUnusedAssets();
        m_currentLevelResource = Engine::Resources::Load<Engine::Template>(
            PathManager::GetResourceLevelPath(m_currentPartIndex + 1, m_currentLevelIndex + 1));
        m_nextLevelLoadRequest = {};
    }
    if (!m_levelTestingMode && !m_nextLevelLoadRequest)
        if (std::optional<std::pair<int, int>> next = NextLevel())
            m_nextLevelLoadRequest = Engine::ResourceRequest::Start<Engine::Template>(
                PathManager::GetResourceLevelPath(next->first + 1, next->second + 1));
    Zemu::Extensions::BehaviourExtensions::DoAfter(this, Engine::Wait::NextFrame(),
                                                   [this] { InstantiateLevel(); });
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
        Engine::Object::Destroy(placed);
        return;
    }
    SetupLevel();
}

void GameController::SetupLevel()
{
    LevelGrid* level = CurrentLevel.Get();
    if (!level)
        return;
    m_gameOver = false;
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->SetMaxAllowedMovesForCurrentLevel(CurrentMoveLimit());
    MoveableObjects.clear();
    CreateBalls(*level);
    level->onRotationStart.Add(this, &GameController::OnLevelRotation);
    if (TileReplacementCollidersManager* pool = m_replacementCollidersManager.Get())
        pool->Register(*level);
    PlaceGamepadCursor();
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->StopTutorial();
    if (m_currentPartIndex == 0 && m_currentLevelIndex == 0 && !HasLevelTrophy(0, 0))
        if (TutorialManager* tutorial = m_tutorial.Get())
            tutorial->ShowTutorial();
}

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
        transform->SetLocalPosition(tile->GetTransform()->LocalPosition());
        transform->SetLocalScale(Engine::Vector3::One());
        ball->GetSceneObject()->SetActive(true);
        m_balls.emplace_back(ball);
        MoveableObjects.emplace_back(ball->GetComponent<Engine::Rigidbody2D>());
    }
}

void GameController::OnLevelRotation(int direction)
{
    (void)direction;
    if (MoveCounter* counter = m_globalRotCounter.Get())
        counter->Increment();
}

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
    if (!level || m_gameOver)
        return true;
    if (level->IsRotating())
        return false;
    for (const Engine::Ref<GridTile>& tile : level->Tiles())
        if (tile && tile->IsRotating())
            return false;
    return std::ranges::all_of(MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body)
                               { return !body || body->Velocity().SqrMagnitude() < 1.0f; });
}

bool GameController::RotatingTileAllowed()
{
    std::erase_if(MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body) { return !body; });
    return NoMovementOnTheGrid() && !m_gameOver;
}

bool GameController::RotatingGridAllowed()
{
    MoveCounter* counter = m_globalRotCounter.Get();
    return RotatingTileAllowed() && (!counter || counter->RemainingMoves() > 0) && NoMovementOnTheGrid();
}

// The save file

void GameController::ReadSaveFile()
{
    if (m_levelInfo.empty())
        return;
    InitSaveData(NOT_INIT);
    std::string path = PathManager::GetSaveFilePath();
    if (!Engine::FileSystem::Exists(path))
    {
        WriteSaveFile();
        return;
    }
    XmlEncryptor* encryptor = Encryptor();
    if (!encryptor)
        return;
    Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(path);
    Engine::Result<Engine::XmlDocument> document =
        bytes ? encryptor->Decrypt(*bytes) : Engine::Result<Engine::XmlDocument>::Failure(bytes.Error());
    if (!document)
    {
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
    EnsureInitAfterMobileUpdate();
    auto text = [&root](std::string_view name) { return root.Element(name).Value(); };
    m_remainingLives =
        InvariantText::ParseInteger<int>(text(REMAINING_LIVES_SAVENAME)).value_or(m_remainingLives);
    SetJewelCount(InvariantText::ParseInteger<int>(text(JEWELS_SAVENAME)).value_or(m_jewels));
    m_lastLifeGainTime = InvariantText::ParseDateTime(text(LAST_LIFE_GAIN_TIME_SAVENAME))
                             .value_or(Zemu::Extensions::MIN_DATE_TIME);
}

void GameController::InitSaveData(int value)
{
    m_levelSaveData.clear();
    for (const std::vector<int>& part : m_levelInfo)
        m_levelSaveData.emplace_back(part.size(), value);
    m_remainingLives = m_maxLives;
    m_lastLifeGainTime = Zemu::Extensions::MIN_DATE_TIME;
}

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

void GameController::WipeSaveData()
{
    Engine::Preferences::DeleteAll();
    InitSaveData(NOT_INIT);
    WriteSaveFile();
    CountTrophiesFromProgress();
}

void GameController::UpdateLevelScore(int score, int partIndex, int levelIndex, bool writeToFile)
{
    if (!StoredValue(partIndex, levelIndex))
    {
        Engine::Log::Error(Engine::Format("There is no level {0} in part {1} to store a score for.",
                                          levelIndex + 1, partIndex + 1));
        return;
    }
    m_levelSaveData[static_cast<std::size_t>(partIndex)][static_cast<std::size_t>(levelIndex)] = score;
    if (!writeToFile || !m_saveDocument)
        return;
    Engine::XmlElement part = FindOrAddPartElement(partIndex);
    FindOrAddLevelElement(part, partIndex, levelIndex).SetValue(std::to_string(score));
    EncryptAndWrite();
}

Engine::XmlElement GameController::FindOrAddPartElement(int partIndex)
{
    Engine::XmlElement root = m_saveDocument->Root();
    if (Engine::XmlElement found = root.Element(PartElementName(partIndex)))
        return found;
    // Parts are read back by position, so the parts before this one are written too.
    for (auto part = static_cast<int>(PartElements(root).size()); part < partIndex; ++part)
    {
        Engine::XmlElement added = root.AddElement(PartElementName(part));
        for (int level = 0; level < GetLevelAmount(part); ++level)
            added.AddElement(LevelElementName(level), std::to_string(*StoredValue(part, level)));
    }
    return root.AddElement(PartElementName(partIndex));
}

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

std::optional<int> GameController::StoredValue(int partIndex, int levelIndex) const
{
    if (partIndex < 0 || static_cast<std::size_t>(partIndex) >= m_levelSaveData.size())
        return std::nullopt;
    const std::vector<int>& part = m_levelSaveData[static_cast<std::size_t>(partIndex)];
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= part.size())
        return std::nullopt;
    return part[static_cast<std::size_t>(levelIndex)];
}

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
    int count = 0;
    for (int part = 0; part < PartAmount(); ++part)
        for (int level = 0; level < GetLevelAmount(part); ++level)
            count += HasLevelTrophy(part, level) ? 1 : 0;
    SetTrophies(count);
}

void GameController::SetTrophies(int amount)
{
    m_trophyAmount = amount;
}

bool GameController::HasLevelTrophy(int partIndex, int levelIndex) const
{
    std::optional<int> stored = StoredValue(partIndex, levelIndex);
    if (!stored || *stored == NOT_INIT || levelIndex >= GetLevelAmount(partIndex))
        return false;
    return m_levelInfo[static_cast<std::size_t>(partIndex)][static_cast<std::size_t>(levelIndex)] >= *stored;
}

bool GameController::HasEarnedAllTrophies(int partIndex) const
{
    for (int level = 0; level < GetLevelAmount(partIndex); ++level)
        if (!HasLevelTrophy(partIndex, level))
            return false;
    return true;
}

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
}

void GameController::ChangeJewelAmount(int change)
{
    SetJewelCount(m_jewels + change);
    if (!m_saveDocument)
        return;
    SetRootValue(JEWELS_SAVENAME, std::to_string(m_jewels));
    EncryptAndWrite();
}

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
    m_gameOver = true;
    co_await Engine::Wait::Seconds(0.5f);
    if (m_levelTestingMode)
    {
        m_gameOver = false;
        co_return;
    }
    bool firstTime = StoredValue(m_currentPartIndex, m_currentLevelIndex) == NOT_INIT;
    if (gameWon && firstTime)
    {
        UpdateLevelScore(LEVEL_COMPLETED, m_currentPartIndex, m_currentLevelIndex, true);
        ChangeJewelAmount(JEWELS_PER_LEVEL_GAIN);
        StartRoutine(AddTrophyRoutine());
    }
}

Engine::Routine GameController::AddTrophyRoutine()
{
    ++m_trophyAmount;
    co_await Engine::Wait::Seconds(2.0f);
    SetTrophies(m_trophyAmount);
    auto opened = std::ranges::find(TROPHY_REQUIREMENTS, m_trophyAmount);
    auto part = static_cast<int>(opened - TROPHY_REQUIREMENTS.begin());
    if (opened == TROPHY_REQUIREMENTS.end() || part >= PartAmount())
        co_return;
    if (Engine::RichTextLabel* label = m_unlockedPartText.Get())
        label->SetText(GetPartDisplayText(part));
    if (Engine::Animator* lockAnimator = m_lockAnimator.Get())
        lockAnimator->SetTrigger("Unlock");
}
