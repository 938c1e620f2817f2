#pragma once

#include "engine/base/Result.h"

#include <string>
#include <vector>

namespace Scenes
{

/// The flag pictures of the offered languages, drawn as plain stripes and crosses: "<member name>.png" for
/// the language menu's rows.
class FlagPictures
{
public:
    /// The member names of the languages that have a flag.
    static std::vector<std::string> Names();
    /// Writes every flag into folder.
    static Engine::Status Write(const std::string& folder);
};

} // namespace Scenes
