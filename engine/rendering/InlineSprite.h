#pragma once

#include <string>

namespace Engine
{

/// A picture shown inside a text in place of a character: entry index (or the entry of that name) of the
/// named sprite set (the label's own set when the name is empty), tinted by the text's colour when tint is
/// set.
struct InlineSprite
{
    std::string set;
    int index = -1;
    std::string name;
    bool tint = false;
};

inline bool operator==(const InlineSprite& a, const InlineSprite& b)
{
    return a.set == b.set && a.index == b.index && a.name == b.name && a.tint == b.tint;
}

} // namespace Engine
