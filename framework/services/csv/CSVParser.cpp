// Sections: texts, quoted sections, lines and chunks, cell plans, numbers, cells, records.

#include "framework/services/csv/CSVParser.h"

#include "framework/services/csv/CSVArrayAttribute.h"
#include "framework/services/csv/CSVEnumAttribute.h"
#include "framework/services/csv/CSVFieldAttribute.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/InvariantText.h"
#include "framework/core/extensions/ParsedValueWriter.h"
#include "framework/core/extensions/TypeExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/ValueOps.h"

#include <tbb/blocked_range.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Zemu::CSV
{
namespace
{

using Extensions::TypeExtensions;

// Texts

template <class Trimmed>
std::string_view TrimIf(std::string_view text, Trimmed trimmed)
{
    while (!text.empty() && trimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Trimmed of CSVParser::TRIM_CHARS, as quoted sections, column names, cells and list elements are.
std::string_view Trim(std::string_view text)
{
    static_assert(std::all_of(CSVParser::TRIM_CHARS.begin(), CSVParser::TRIM_CHARS.end(),
                              [](char c) { return c > 0 && c < 64; }));
    constexpr std::uint64_t trimmed = []
    {
        std::uint64_t mask = 0;
        for (char c : CSVParser::TRIM_CHARS)
            mask |= std::uint64_t(1) << c;
        return mask;
    }();
    return TrimIf(text,
                  [](char c)
                  {
                      auto code = static_cast<unsigned char>(c);
                      return code < 64 && (trimmed >> code & 1) != 0;
                  });
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    return TrimIf(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start))
    {
        result.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    return result.append(text.substr(start));
}

/// Calls take for every part of text between separators, empty parts included; stops when take returns false.
template <class Take>
void ForEachPart(std::string_view text, char separator, Take take)
{
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        if (!take(text.substr(0, end)))
            return;
        text.remove_prefix(end + 1);
    }
    take(text);
}

// Quoted sections

/// Replaces every quoted section as the pattern's matches are replaced one after the other, each match
/// text (taken from the original text) everywhere in the current text, left to right and without overlap.
/// The text is kept as the run before the first quote and, per quote, the run up to the next quote; a
/// match text occurs exactly where two neighbouring quotes enclose its inner run, so each replacement
/// joins runs instead of searching the text.
class QuotedSections
{
public:
    explicit QuotedSections(std::string_view text) : m_text(text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '"')
                m_quotes.push_back(i);
        m_prefix = std::string(text.substr(0, m_quotes.empty() ? text.size() : m_quotes[0]));
        for (std::size_t k = 0; k < m_quotes.size(); ++k)
        {
            int index = static_cast<int>(k);
            m_nodes.push_back({std::string(Inner(k)), index - 1, index + 1, true});
            m_byRun[m_nodes.back().right].insert(index);
        }
        if (!m_nodes.empty())
            m_nodes.back().next = -1;
        m_head = m_nodes.empty() ? -1 : 0;
    }

    std::string Replaced()
    {
        for (std::size_t k = 0; k + 1 < m_quotes.size(); k += 2)
            ReplaceEverywhere(Inner(k), Result(Inner(k)));
        std::string text = m_prefix;
        for (int k = m_head; k >= 0; k = m_nodes[k].next)
            text.append(1, '"').append(m_nodes[k].right);
        return text;
    }

private:
    struct Node
    {
        std::string right;
        int prev;
        int next;
        bool alive;
    };

    /// The run after quote k, up to the next quote or the end.
    std::string_view Inner(std::size_t k) const
    {
        std::size_t start = m_quotes[k] + 1;
        std::size_t end = k + 1 < m_quotes.size() ? m_quotes[k + 1] : m_text.size();
        return m_text.substr(start, end - start);
    }

    static std::string Result(std::string_view inner)
    {
        return ReplaceAll(Trim(inner), CSVParser::END_LINE_CHARS, CSVParser::NEWLINE_PLACEHOLDER);
    }

    void ReplaceEverywhere(std::string_view inner, const std::string& result)
    {
        auto found = m_byRun.find(std::string(inner));
        if (found == m_byRun.end())
            return;
        std::vector<int> candidates(found->second.begin(), found->second.end());
        for (int k : candidates)
            if (m_nodes[k].alive && m_nodes[k].next >= 0 && m_nodes[k].right == inner)
                Join(k, result);
    }

    /// Replaces quote k, its run and the next quote by result.
    void Join(int k, const std::string& result)
    {
        int closing = m_nodes[k].next;
        int before = m_nodes[k].prev;
        Unlist(k);
        Unlist(closing);
        if (before >= 0)
            Unlist(before);
        std::string& target = before >= 0 ? m_nodes[before].right : m_prefix;
        target.append(result).append(m_nodes[closing].right);
        m_nodes[k].alive = m_nodes[closing].alive = false;
        int after = m_nodes[closing].next;
        (before >= 0 ? m_nodes[before].next : m_head) = after;
        if (after >= 0)
            m_nodes[after].prev = before;
        if (before >= 0)
            m_byRun[m_nodes[before].right].insert(before);
    }

    void Unlist(int k) { m_byRun[m_nodes[k].right].erase(k); }

    std::string_view m_text;
    std::vector<std::size_t> m_quotes;
    std::string m_prefix;
    std::vector<Node> m_nodes;
    int m_head = 0;
    std::unordered_map<std::string, std::set<int>> m_byRun;
};

// Lines and chunks

/// Data lines are parsed in runs of about this many bytes of text, each run by one task.
constexpr std::size_t CHUNK_SIZE = 64 * 1024;

/// Takes the next line that is kept off the front of rest: lines end at line feeds (and their carriage
/// return when windowsLineEnds is set), and empty lines and lines of nothing but the separator are
/// skipped. False when rest holds no such line.
bool TakeLine(std::string_view& rest, std::string_view& line, char separator, bool windowsLineEnds)
{
    while (!rest.empty())
    {
        std::size_t end = rest.find(CSVParser::END_LINE_CHARS[0]);
        bool ended = end != std::string_view::npos;
        line = rest.substr(0, ended ? end : rest.size());
        rest.remove_prefix(ended ? end + 1 : rest.size());
        if (windowsLineEnds && ended && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find_first_not_of(separator) != std::string_view::npos)
            return true;
    }
    return false;
}

/// Cuts text into runs of whole lines of about CHUNK_SIZE bytes each.
std::vector<std::string_view> Chunks(std::string_view text)
{
    std::size_t count = std::max<std::size_t>(1, text.size() / CHUNK_SIZE);
    std::vector<std::string_view> chunks;
    chunks.reserve(count);
    for (std::size_t k = 1, start = 0; start < text.size(); ++k)
    {
        std::size_t end =
            k < count ? text.find(CSVParser::END_LINE_CHARS[0], std::max(start, text.size() / count * k))
                      : std::string_view::npos;
        end = end == std::string_view::npos ? text.size() : end + 1;
        chunks.push_back(text.substr(start, end - start));
        start = end;
    }
    return chunks;
}

// Cell plans: how one field (or list element) reads a cell, worked out once before the parallel loop.

struct CellPlan
{
    enum class Kind
    {
        Text,
        Enum,
        List,
        Parsed,
    };
    Kind kind = Kind::Parsed;
    const Engine::ValueOps* ops = nullptr;
    TypeCode code = TypeCode::Object;
    std::string typeName;
    /// Enum members by value order: their CSV names lower-cased, and their values.
    std::vector<std::pair<std::string, long long>> enumNames;
    const Engine::EnumInfo* enumInfo = nullptr;
    char listSeparator = ',';
    std::unique_ptr<CellPlan> element;
};

std::unique_ptr<CellPlan> MakePlan(const Engine::ValueOps& ops,
                                   const std::vector<Engine::FieldAttribute>& attributes)
{
    auto plan = std::make_unique<CellPlan>();
    plan->ops = &ops;
    plan->typeName = TypeExtensions::GetNameWithGenerics(ops.Type());
    if (ops.Type() == typeid(std::string))
        plan->kind = CellPlan::Kind::Text;
    else if (const Engine::EnumInfo* info = ops.Enum())
    {
        plan->kind = CellPlan::Kind::Enum;
        plan->enumInfo = info;
        for (const Engine::EnumMember& member : info->MembersByValue())
        {
            const Engine::FieldAttribute* named = member.Attribute(CSVEnumAttribute::NAME);
            plan->enumNames.emplace_back(
                Lower(named && !named->argument.empty() ? named->argument : member.name), member.value);
        }
    }
    else if (const Engine::ValueOps* element = ops.Element())
    {
        plan->kind = CellPlan::Kind::List;
        plan->listSeparator = CSVArrayAttribute::SeparatorOf(attributes);
        plan->element = MakePlan(*element, attributes);
    }
    else
        plan->code = TypeExtensions::GetTypeCode(ops.Type());
    return plan;
}

// Numbers: plain decimal texts read in place, with the results of the invariant parsers.

/// A text of an optional '-', digits and optionally a '.' with more digits, all digits taken as one
/// integer.
struct PlainNumber
{
    std::uint64_t digits = 0;
    std::size_t digitCount = 0;
    std::size_t scale = 0;
    bool negative = false;
};

/// Adds the digits at the front of text to number; how many there were.
std::size_t TakeDigits(std::string_view& text, std::uint64_t& number)
{
    std::size_t count = 0;
    for (; count < text.size(); ++count)
    {
        auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[count]) - '0');
        if (digit > 9)
            break;
        number = number * 10 + digit;
    }
    text.remove_prefix(count);
    return count;
}

/// The plain number that text is, with at most maxDigits digits (the '.' allowed when allowPoint is set);
/// none for any other text.
std::optional<PlainNumber> ReadPlain(std::string_view text, std::size_t maxDigits, bool allowPoint)
{
    PlainNumber number;
    number.negative = !text.empty() && text.front() == '-';
    if (number.negative)
        text.remove_prefix(1);
    number.digitCount = TakeDigits(text, number.digits);
    if (number.digitCount == 0)
        return std::nullopt;
    if (allowPoint && !text.empty() && text.front() == '.')
    {
        text.remove_prefix(1);
        number.scale = TakeDigits(text, number.digits);
        if (number.scale == 0)
            return std::nullopt;
        number.digitCount += number.scale;
    }
    if (!text.empty() || number.digitCount > maxDigits)
        return std::nullopt;
    return number;
}

/// A plain whole number that surely fits I, as InvariantText::ParseInteger reads it; none for other texts.
template <class I>
std::optional<I> PlainInteger(std::string_view text)
{
    std::optional<PlainNumber> plain = ReadPlain(text, std::numeric_limits<I>::digits10, false);
    if (!plain)
        return std::nullopt;
    auto magnitude = static_cast<I>(plain->digits);
    return plain->negative ? static_cast<I>(-magnitude) : magnitude;
}

/// A plain number whose digits and power of ten F holds exactly, so that one division rounds it as
/// InvariantText::ParseSingle and ParseDouble do; none for other texts.
template <class F>
std::optional<F> PlainFloating(std::string_view text)
{
    if (FLT_EVAL_METHOD != 0)
        return std::nullopt;
    static constexpr F POWERS[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr std::size_t exactDigits = std::numeric_limits<F>::digits10;
    std::optional<PlainNumber> plain = ReadPlain(text, exactDigits, true);
    if (!plain)
        return std::nullopt;
    F value = static_cast<F>(plain->digits) / POWERS[plain->scale];
    return plain->negative ? -value : value;
}

/// The number as the invariant parsers read it (plain texts read in place).
template <class V>
std::optional<V> ParseValue(std::string_view value)
{
    using Extensions::InvariantText;
    if constexpr (std::is_integral_v<V>)
    {
        if (std::optional<V> plain = PlainInteger<V>(value))
            return plain;
        return InvariantText::ParseInteger<V>(value);
    }
    else
    {
        if (std::optional<V> plain = PlainFloating<V>(value))
            return plain;
        if constexpr (std::is_same_v<V, float>)
            return InvariantText::ParseSingle(value);
        else
            return InvariantText::ParseDouble(value);
    }
}

// Cells

void LogConversionError(std::string_view value, const CellPlan& plan)
{
    Engine::Log::Error(Helpers::ZemuLogger::FormatDebugPrefix("CSVParser") + " Failed to convert value '" +
                       std::string(value) + "' to type \"" + plan.typeName + "\".");
}

long long ParseEnumString(const CellPlan& plan, std::string_view value)
{
    // Integer texts start with white space, a sign or a digit; names are compared without trying them.
    char first = value.empty() ? '\0' : value.front();
    bool mayBeNumber = first == ' ' || (first >= '\t' && first <= '\r') || first == '+' || first == '-' ||
                       (first >= '0' && first <= '9');
    if (std::optional<int> number = mayBeNumber ? ParseValue<int>(value) : std::nullopt)
        return plan.enumInfo->IsDefined(*number) ? *number : 0;
    auto lowerEquals = [value](const std::string& lowerName)
    {
        if (lowerName.size() != value.size())
            return false;
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            char c = value[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerName[i])
                return false;
        }
        return true;
    };
    for (const auto& [name, number] : plan.enumNames)
        if (lowerEquals(name))
            return number;
    return 0;
}

/// The common number kinds parsed straight into the field, as TypeExtensions::TryParse parses them; false
/// when parsing failed, none for the other kinds.
template <class V>
std::optional<bool> Store(void* address, std::optional<V> parsed)
{
    if (!parsed)
        return false;
    std::memcpy(address, &*parsed, sizeof(V));
    return true;
}

std::optional<bool> ParseNumber(void* address, const CellPlan& plan, std::string_view value)
{
    switch (plan.code)
    {
    case TypeCode::Int32:
        return Store(address, ParseValue<std::int32_t>(value));
    case TypeCode::Int64:
        return Store(address, ParseValue<std::int64_t>(value));
    case TypeCode::Single:
        return Store(address, ParseValue<float>(value));
    case TypeCode::Double:
        return Store(address, ParseValue<double>(value));
    default:
        return std::nullopt;
    }
}

void ReadCell(void* address, const CellPlan& plan, std::string_view value)
{
    switch (plan.kind)
    {
    case CellPlan::Kind::Text:
        if (value.find('\\') == std::string_view::npos)
            static_cast<std::string*>(address)->assign(value);
        else
            *static_cast<std::string*>(address) = ReplaceAll(value, CSVParser::NEWLINE_PLACEHOLDER, "\n");
        return;
    case CellPlan::Kind::Enum:
        plan.ops->SetEnumNumber(address, ParseEnumString(plan, value));
        return;
    case CellPlan::Kind::List:
    {
        std::vector<std::string_view> parts;
        ForEachPart(value, plan.listSeparator,
                    [&](std::string_view part) { return parts.push_back(part), true; });
        plan.ops->ResetList(address, parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i)
            ReadCell(plan.ops->ListElement(address, i), *plan.element, Trim(parts[i]));
        return;
    }
    case CellPlan::Kind::Parsed:
    {
        if (std::optional<bool> stored = ParseNumber(address, plan, value))
        {
            if (!*stored)
            {
                LogConversionError(value, plan);
                plan.ops->SetDefault(address);
            }
            return;
        }
        auto [success, parsed] = TypeExtensions::TryParse(plan.code, value);
        if (!success)
        {
            LogConversionError(value, plan);
            plan.ops->SetDefault(address);
            return;
        }
        Extensions::ParsedValueWriter::Write(address, *plan.ops, parsed);
        return;
    }
    }
}

// Records

struct Column
{
    const Engine::FieldInfo* field = nullptr;
    std::unique_ptr<CellPlan> plan;
};

std::unordered_map<std::string, const Engine::FieldInfo*> FindCsvFields(const Engine::TypeInfo& type)
{
    std::unordered_map<std::string, const Engine::FieldInfo*> fields;
    for (const Engine::FieldInfo* field : type.Fields())
    {
        const Engine::FieldAttribute* attribute = field->Attribute(CSVFieldAttribute::NAME);
        if (!attribute || attribute->argument.empty())
            continue;
        std::string key = Lower(TrimWhiteSpace(attribute->argument));
        if (!fields.emplace(key, field).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    return fields;
}

std::vector<std::string> GetColumnNames(std::string_view headerLine, char separator)
{
    std::vector<std::string> names;
    ForEachPart(headerLine, separator,
                [&](std::string_view part) { return names.push_back(Lower(Trim(part))), true; });
    return names;
}

/// The columns that fill fields, by position: a column without name or field has none, and the columns
/// after the last one with a field are left out.
std::vector<Column> GetColumns(const std::vector<std::string>& names,
                               const std::unordered_map<std::string, const Engine::FieldInfo*>& fields)
{
    std::vector<Column> columns(names.size());
    std::size_t used = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (auto found = fields.find(names[i]); !names[i].empty() && found != fields.end())
        {
            columns[i] = {found->second, MakePlan(found->second->Ops(), found->second->Attributes())};
            used = i + 1;
        }
    columns.resize(used);
    return columns;
}

void ParseLine(void* record, const std::vector<Column>& columns, std::string_view line, char separator)
{
    std::size_t i = 0;
    ForEachPart(line, separator,
                [&](std::string_view part)
                {
                    if (i >= columns.size())
                        return false;
                    const Column& column = columns[i++];
                    if (!column.field)
                        return true;
                    if (std::string_view value = Trim(part); !value.empty())
                        ReadCell(column.field->Address(record), *column.plan, value);
                    return true;
                });
}

} // namespace

void CSVParser::Read(std::string_view csv, char separator, const Engine::TypeInfo& type, std::size_t stride,
                     const std::function<void*(std::size_t count)>& reserve,
                     const std::function<void(std::size_t count)>& grow)
{
    int limit =
        static_cast<int>(tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism));
    tbb::task_arena arena(std::min(m_parallelOptions.maxDegreeOfParallelism, limit));
    arena.execute(
        [&]
        {
            Lines lines = SplitIntoLines(csv, separator);
            if (lines.header)
                ParseRecords(lines, type, separator, reserve(lines.count), stride, grow);
        });
}

CSVParser::Lines CSVParser::SplitIntoLines(std::string_view csv, char separator)
{
    // Without quotes, Windows line ends are taken as they are met; with them, the text is made over first.
    Lines lines = LinesOf(csv, separator, true);
    if (!lines.quoted)
        return lines;
    std::string text =
        csv.find('\r') != std::string_view::npos ? ReplaceAll(csv, "\r\n", END_LINE_CHARS) : std::string(csv);
    auto replaced = std::make_unique<const std::string>(QuotedSections(text).Replaced());
    lines = LinesOf(*replaced, separator, false);
    lines.text = std::move(replaced);
    return lines;
}

CSVParser::Lines CSVParser::LinesOf(std::string_view text, char separator, bool windowsLineEnds)
{
    Lines lines;
    lines.windowsLineEnds = windowsLineEnds;
    std::string_view rest = text;
    std::string_view header;
    if (!TakeLine(rest, header, separator, windowsLineEnds))
        return lines;
    lines.header = header;
    std::atomic<bool> quoted = header.find('"') != std::string_view::npos;
    for (std::string_view chunk : Chunks(rest))
        lines.chunks.push_back({chunk});
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, lines.chunks.size(), 1),
                      [&](const tbb::blocked_range<std::size_t>& range)
                      {
                          for (std::size_t k = range.begin(); k != range.end(); ++k)
                          {
                              Chunk& chunk = lines.chunks[k];
                              if (chunk.text.find('"') != std::string_view::npos)
                                  quoted = true;
                              std::string_view chunkRest = chunk.text;
                              std::string_view line;
                              while (TakeLine(chunkRest, line, separator, windowsLineEnds))
                                  ++chunk.count;
                          }
                      });
    lines.quoted = quoted;
    for (Chunk& chunk : lines.chunks)
    {
        chunk.first = lines.count;
        lines.count += chunk.count;
    }
    return lines;
}

void CSVParser::ParseRecords(const Lines& lines, const Engine::TypeInfo& type, char separator, void* records,
                             std::size_t stride, const std::function<void(std::size_t count)>& grow)
{
    std::vector<Column> columns = GetColumns(GetColumnNames(*lines.header, separator), FindCsvFields(type));
    auto parse = [&](const Chunk& chunk)
    {
        char* record = static_cast<char*>(records) + chunk.first * stride;
        std::string_view rest = chunk.text;
        std::string_view line;
        while (TakeLine(rest, line, separator, lines.windowsLineEnds))
        {
            ParseLine(record, columns, line, separator);
            record += stride;
        }
    };
    // The records are made here, a chunk at a time, while the workers parse the chunks made before.
    tbb::task_group group;
    try
    {
        for (const Chunk& chunk : lines.chunks)
        {
            if (grow)
                grow(chunk.count);
            group.run([&parse, &chunk] { parse(chunk); });
        }
    }
    catch (...)
    {
        group.cancel();
        group.wait();
        throw;
    }
    group.wait();
}

} // namespace Zemu::CSV
