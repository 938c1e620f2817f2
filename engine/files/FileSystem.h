#pragma once

#include "engine/base/Result.h"
#include "engine/crypto/Bytes.h"

#include <functional>
#include <string>

namespace Engine
{

/// Whole-file reads and writes. Every write replaces its file atomically: the bytes go to a temporary
/// file in the same folder, are flushed to disk, and the temporary file is renamed over the target.
class FileSystem
{
public:
    // Reading
    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    static Result<Bytes> ReadAllBytes(const std::string& path);
    static Result<std::string> ReadAllText(const std::string& path);

    // Writing
    /// Creates the folder and its missing parents.
    static Status CreateFolder(const std::string& path);
    static Status WriteAllBytes(const std::string& path, const Bytes& bytes);
    static Status WriteAllText(const std::string& path, const std::string& text);
    /// Copies source over target (atomically, like every write).
    static Status Copy(const std::string& source, const std::string& target);
    static Status Delete(const std::string& path);
    /// Moves an unreadable file aside as path + ".damaged" (replacing an older one), so nothing overwrites
    /// it.
    static Status KeepAsDamaged(const std::string& path);

    // Tests
    /// Called after the temporary file is written and before it replaces the target; returning false
    /// abandons the write there, as a crash at that moment would. Null removes the hook.
    static void SetBeforeReplaceHook(std::function<bool(const std::string& target)> hook);
};

} // namespace Engine
