#pragma once

#include <string>

namespace Engine
{

/// The per-user folder where the game keeps its files: the environment variable BRINDLET_DATA_DIR when set,
/// else the platform's preference folder for "Brindlet". The folder is created on first use.
/// Process-wide: the folder belongs to the user and the program, not to a runtime.
class PersistentData
{
public:
    static std::string Path();
    /// Forgets the folder found so far (after a test changed BRINDLET_DATA_DIR).
    static void Reset();
};

} // namespace Engine
