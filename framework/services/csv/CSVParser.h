#pragma once

#include "engine/reflection/TypeInfo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zemu::CSV
{

/// Turns a CSV text into records: one new T per data line, its fields that carry a CSVFieldAttribute
/// filled from the column of that name (names compared without regard to case). The data lines are
/// parsed in parallel, at most 16 at a time; the records keep the order of the lines.
class CSVParser
{
public:
    /// Lines are split here.
    static constexpr std::string_view END_LINE_CHARS = "\n";
    /// Trimmed from quoted sections, column names, cells and list elements.
    static constexpr std::string_view TRIM_CHARS = " \"\n";
    /// Quoted sections: a double quote, the shortest run of any characters, a double quote. A hand-written
    /// scanner finds exactly its matches.
    static constexpr std::string_view MULTILINE_STRING_REGEX = "\"[\\s\\S]*?\"";
    /// Stands for a line feed inside a quoted section, and in text cells.
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "\\n";

    /// The records, one per line after the header, in line order; none when the text has no line. A cell
    /// that cannot be read logs an error and leaves its field at the type's default; a field without cell
    /// keeps what the constructor gave it. Throws std::invalid_argument when two fields name one column,
    /// and re-throws any error of a line's parse.
    template <class T>
    static std::optional<std::vector<T>> Deserialize(std::string_view csv, char separator = ';')
    {
        Lines lines = SplitIntoLines(csv, separator);
        if (lines.lines.empty())
            return std::nullopt;
        std::vector<T> records(lines.lines.size() - 1);
        ParseRecords(lines, Engine::TypeInfo::Of<T>(), separator, records.data(), sizeof(T));
        return records;
    }

private:
    /// The non-empty lines, in the text after the quoted-section step (kept here when it differs from the
    /// caller's text).
    struct Lines
    {
        std::string text;
        std::vector<std::string_view> lines;
    };
    struct ParallelOptions
    {
        int maxDegreeOfParallelism;
    };
    static constexpr ParallelOptions m_parallelOptions{16};

    static Lines SplitIntoLines(std::string_view csv, char separator);
    /// Parses every data line into its record: line i into the record at records + (i - 1) * stride.
    static void ParseRecords(const Lines& lines, const Engine::TypeInfo& type, char separator, void* records,
                             std::size_t stride);
};

} // namespace Zemu::CSV
