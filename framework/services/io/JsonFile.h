#pragma once

#include "framework/services/io/TextCrypt.h"

#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/helpers/ZemuPath.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/reflection/JsonSerializer.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Zemu::IO
{

/// Keeps one T in a JSON file: plain, indented text, or compact text enciphered by a TextCrypt under a
/// password. The file is loaded when the object is made and created with a fresh T when missing; a file
/// whose text cannot be read as a T is kept as a numbered backup ("data_backup_1.json") and started over.
/// Failures to read, decipher, write or copy the file throw std::runtime_error naming the path; the file
/// stays as it was. T needs a constructor without arguments and a JSON form (Engine::JsonSerializer).
template <class T>
class JsonFile
{
public:
    /// The object that the file holds.
    T data{};

    /// A non-empty password enciphers the file; the password itself is not kept.
    explicit JsonFile(std::string filepath, std::string_view encryptionPassword = {}, bool printDebug = true)
        : m_printDebug(printDebug), m_path(std::move(filepath))
    {
        if (!encryptionPassword.empty())
            m_crypt.emplace(encryptionPassword);
        Load();
    }

    /// Reads the file into data and returns data; a missing file is created with a fresh T first.
    T& Load()
    {
        if (!Engine::FileSystem::Exists(m_path))
        {
            data = T();
            Save();
        }
        std::optional<std::string> text = ReadText();
        if (m_printDebug)
            Engine::Log::Info(Prefix() + " JSON loaded at path:\n" + m_path);
        Engine::Result<T> parsed = text ? Engine::JsonSerializer::Deserialize<T>(*text)
                                        : Engine::Result<T>::Failure(Engine::JsonSerializer::NO_VALUE);
        if (parsed)
        {
            data = std::move(parsed).Value();
            return data;
        }
        Engine::Log::Error(Prefix() +
                           " Creating clean file after deserialization of JSON failedwith exception: '" +
                           parsed.Error() + "', ''");
        if (m_crypt && text)
            Engine::Log::Warning(Prefix() +
                                 " The file deciphered to unreadable text: the password may be wrong.");
        CreateBackup();
        data = T();
        Save();
        return data;
    }

    /// Writes data to the file, replacing it whole.
    void Save()
    {
        std::string text = Engine::JsonSerializer::Serialize(data, !m_crypt);
        if (m_printDebug)
            Engine::Log::Info(Prefix() + " Writing JSON to path:\n" + m_path);
        Engine::Status written = Engine::Status::Success();
        if (m_crypt)
        {
            std::optional<Engine::Bytes> cipher = m_crypt->Encrypt(text);
            if (!cipher)
                throw std::runtime_error("Can't encipher the JSON of '" + m_path + "'");
            written = Engine::FileSystem::WriteAllBytes(m_path, *cipher);
        }
        else
            written = Engine::FileSystem::WriteAllText(m_path, text);
        if (!written)
            throw std::runtime_error(written.Error());
    }

    /// The file's path, used as given.
    const std::string& Path() const { return m_path; }

private:
    std::string Prefix() const { return Extensions::ObjectExtensions::GetDebugPrefix(*this); }

    /// The file's text, deciphered with a cipher; none for an enciphered file without bytes.
    std::optional<std::string> ReadText() const
    {
        if (!m_crypt)
        {
            Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(m_path);
            if (!text)
                throw std::runtime_error(text.Error());
            return std::move(text).Value();
        }
        Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(m_path);
        if (!bytes)
            throw std::runtime_error(bytes.Error());
        try
        {
            return m_crypt->Decrypt(*bytes);
        }
        catch (const std::runtime_error& error)
        {
            throw std::runtime_error("'" + m_path + "': " + error.what());
        }
    }

    /// Copies the file to the first free name "{0}_backup_{1}{2}" (path without extension, n from 1, the
    /// extension with its dot).
    void CreateBackup() const
    {
        std::string rest = Helpers::ZemuPath::RemoveExtension(m_path);
        std::string extension = m_path.substr(rest.size());
        std::string backup;
        for (int n = 1; backup.empty() || Engine::FileSystem::Exists(backup); ++n)
            backup = rest + "_backup_" + std::to_string(n) + extension;
        if (Engine::Status copied = Engine::FileSystem::Copy(m_path, backup); !copied)
            throw std::runtime_error(copied.Error());
        Engine::Log::Warning(Prefix() + " Created backup of JSON at path: \"" + backup + "\"");
    }

    std::optional<TextCrypt> m_crypt;
    bool m_printDebug;
    std::string m_path;
};

} // namespace Zemu::IO
