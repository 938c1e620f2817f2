#pragma once

#include "engine/base/Result.h"
#include "engine/crypto/Bytes.h"

#include <string>

/// The cipher keys of the game's enciphered files, kept in the packed resource "CipherSettings"
/// (a JSON object with one 32-digit key per file name) rather than in the code.
struct CipherSettings
{
    /// The key bytes for file ("savegame.dat"); an error when the resource or the entry is missing or
    /// malformed.
    static Engine::Result<Engine::Bytes> KeyFor(const std::string& file);
};
