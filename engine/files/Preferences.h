#pragma once

#include <string>

namespace Engine
{

/// The platform's key-value preference store: small texts and integers by key, kept in
/// "preferences.json" in the persistent data folder and written (atomically) at every change.
/// An unreadable file is kept aside as "preferences.json.damaged" and the store starts empty.
/// Main thread only.
class Preferences
{
public:
    // Reading
    static bool HasKey(const std::string& key);
    /// The text stored under key; fallback when there is none or it is no text.
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    /// The integer stored under key; fallback when there is none or it is no integer.
    static int GetInt(const std::string& key, int fallback = 0);

    // Changing (each change is written at once)
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    /// Empties the whole store.
    static void DeleteAll();
};

} // namespace Engine
