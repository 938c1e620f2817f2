#pragma once

#include <string>
#include <vector>

/// Reads the move limits of the text resource "LevelInfo": the root's elements whose names contain
/// "Part_" are the parts, in order, and each part's elements hold its levels' limits as decimal integers.
/// Faults are logged and leave a usable table: other root elements are skipped, parts beyond the fifth are
/// left out, and a limit that is no integer counts as 0.
class LevelInfoReader
{
public:
    /// The limits [part][level] of the resource "LevelInfo"; none when it is missing or no XML.
    static std::vector<std::vector<int>> Read();
    /// The limits [part][level] of the document text.
    static std::vector<std::vector<int>> Parse(const std::string& text);
};
