#pragma once

// GameFixture with an asset folder of the test's own ("LevelInfo" and level templates written by the test)
// and the game controller in a scene object, plus helpers that read the save file back and count its
// writes.

#include "engine/core/SceneObject.h"
#include "engine/files/FileSystem.h"
#include "engine/xml/XmlDocument.h"
#include "game/flow/GameController.h"
#include "game/persistence/CipherSettings.h"
#include "game/persistence/PathManager.h"
#include "game/persistence/XmlEncryptor.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"
#include "support/TempAssetFolder.h"

#include <string>
#include <vector>

namespace Support
{

class ControllerFixture : public GameFixture
{
protected:
    static constexpr int MAX_LIVES = 5;

    ~ControllerFixture() override { Engine::FileSystem::SetBeforeReplaceHook(nullptr); }

    /// "LevelInfo" with the move limits of each part.
    void SetLevelInfo(const std::vector<std::vector<int>>& parts) const
    {
        std::string text = "<LevelInfo>";
        for (std::size_t part = 0; part < parts.size(); ++part)
        {
            text += "<" + PartName(part) + ">";
            for (std::size_t level = 0; level < parts[part].size(); ++level)
                text += "<" + LevelName(level) + ">" + std::to_string(parts[part][level]) + "</" +
                        LevelName(level) + ">";
            text += "</" + PartName(part) + ">";
        }
        assets.AddResource("LevelInfo.xml", text + "</LevelInfo>");
    }
    /// The game controller on "Game", with MAX_LIVES lives for a new save file; its start runs in the next
    /// frame.
    GameController* MakeController()
    {
        gameObject = Engine::SceneObject::Create("Game");
        controller = gameObject->AddComponent<GameController>();
        StoredFields::SetField(controller, "_maxLives", MAX_LIVES);
        return controller;
    }
    /// MakeController and one frame, so it has read "LevelInfo" and the save file.
    GameController* StartController()
    {
        MakeController();
        runtime.Advance(0);
        return controller;
    }

    // The save file
    static std::string SavePath() { return PathManager::GetSaveFilePath(); }
    static XmlEncryptor Encryptor() { return XmlEncryptor(CipherSettings::KeyFor("savegame.dat").Value()); }
    /// The deciphered text of the save file ("" when it can't be read).
    static std::string SaveText()
    {
        Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(SavePath());
        Engine::Result<Engine::XmlDocument> document =
            bytes ? Encryptor().Decrypt(*bytes) : Engine::Result<Engine::XmlDocument>::Failure("");
        return document ? document->ToString() : std::string();
    }
    /// Writes the text enciphered as the save file.
    static void WriteSave(const std::string& text)
    {
        Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(text);
        ASSERT_TRUE(document) << document.Error();
        ASSERT_TRUE(Engine::FileSystem::WriteAllBytes(SavePath(), *Encryptor().Encrypt(*document)));
    }
    /// Counts the replacements of the save file from now on in saveWrites.
    void CountSaveWrites()
    {
        saveWrites = 0;
        Engine::FileSystem::SetBeforeReplaceHook(
            [this](const std::string& path)
            {
                saveWrites += path == SavePath() ? 1 : 0;
                return true;
            });
    }

    static std::string PartName(std::size_t part) { return "Part_0" + std::to_string(part + 1); }
    static std::string LevelName(std::size_t level)
    {
        std::string number = std::to_string(level + 1);
        return "Level_" + std::string(3 - number.size(), '0') + number;
    }

    TempAssetFolder assets;
    Engine::SceneObject* gameObject = nullptr;
    GameController* controller = nullptr;
    int saveWrites = 0;
};

} // namespace Support
