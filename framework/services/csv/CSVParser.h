#pragma once

#include "engine/reflection/TypeInfo.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
        std::optional<std::vector<T>> records;
        const Engine::TypeInfo& type = Engine::TypeInfo::Of<T>();
        // Records that can move are made a chunk at a time while the workers parse the chunks made before.
        if constexpr (std::is_move_constructible_v<T>)
            Read(
                csv, separator, type, sizeof(T),
                [&records](std::size_t count) -> void*
                {
                    records.emplace().reserve(count);
                    return records->data();
                },
                [&records](std::size_t count) { records->resize(records->size() + count); });
        else
            Read(
                csv, separator, type, sizeof(T),
                [&records](std::size_t count) -> void* { return records.emplace(count).data(); }, nullptr);
        return records;
    }

private:
    /// A run of whole lines of the text, and the number of its first data line among all data lines.
    struct Chunk
    {
        std::string_view text;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    /// The non-empty lines: the header, and the data lines in chunks that can be parsed apart.
    struct Lines
    {
        /// The text after the quoted-section step when it differs from the caller's; on the heap, so that
        /// the views into it stay valid when the lines move.
        std::unique_ptr<const std::string> text;
        std::optional<std::string_view> header;
        std::vector<Chunk> chunks;
        std::size_t count = 0;
        /// True when a carriage return before a line feed still belongs to the line end.
        bool windowsLineEnds = false;
        /// True when a double quote stands in the text.
        bool quoted = false;
    };
    struct ParallelOptions
    {
        int maxDegreeOfParallelism;
    };
    static constexpr ParallelOptions m_parallelOptions{16};

    /// Makes the lines and parses them into records. reserve makes room for every record (it is not called
    /// when there is no line at all) and gives the address of the first; grow then makes the next count of
    /// them before they are parsed (without grow, reserve makes them all). Everything parallel runs on at
    /// most 16 workers.
    static void Read(std::string_view csv, char separator, const Engine::TypeInfo& type, std::size_t stride,
                     const std::function<void*(std::size_t count)>& reserve,
                     const std::function<void(std::size_t count)>& grow);
    static Lines SplitIntoLines(std::string_view csv, char separator);
    /// The lines of text as they stand: the header, then the data lines counted in chunks in parallel.
    static Lines LinesOf(std::string_view text, char separator, bool windowsLineEnds);
    /// Parses every data line into its record, data line i into the record at records + i * stride, each
    /// chunk as soon as grow has made its records.
    static void ParseRecords(const Lines& lines, const Engine::TypeInfo& type, char separator, void* records,
                             std::size_t stride, const std::function<void(std::size_t count)>& grow);
};

} // namespace Zemu::CSV
