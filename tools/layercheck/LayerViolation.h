#pragma once

#include <string>

namespace LayerCheck
{

/// One include that breaks the rules.
struct LayerViolation
{
    /// Relative to the repository root.
    std::string file;
    int line = 0;
    /// What the include names, as written.
    std::string included;
    /// Why it breaks the rules, in a few words.
    std::string reason;

    std::string ToString() const
    {
        return file + ":" + std::to_string(line) + ": " + included + " " + reason;
    }
};

} // namespace LayerCheck
