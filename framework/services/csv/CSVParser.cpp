// Sections: texts, quoted sections, lines and columns, cell plans, cells, records.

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

#include <algorithm>
#include <cstring>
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

std::string_view Trim(std::string_view text, std::string_view characters)
{
    auto trimmed = [characters](char c)
    {
        for (char t : characters)
            if (c == t)
                return true;
        return false;
    };
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && trimmed(text[start]))
        ++start;
    while (end > start && trimmed(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    return Trim(text, " \t\n\v\f\r");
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
    const char* start = text.data();
    const char* end = text.data() + text.size();
    for (const char* c = start; c != end; ++c)
        if (*c == separator)
        {
            if (!take(std::string_view(start, static_cast<std::size_t>(c - start))))
                return;
            start = c + 1;
        }
    take(std::string_view(start, static_cast<std::size_t>(end - start)));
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
        return ReplaceAll(Trim(inner, CSVParser::TRIM_CHARS), CSVParser::END_LINE_CHARS,
                          CSVParser::NEWLINE_PLACEHOLDER);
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

// Cells

void LogConversionError(std::string_view value, const CellPlan& plan)
{
    Engine::Log::Error(Helpers::ZemuLogger::FormatDebugPrefix("CSVParser") + " Failed to convert value '" +
                       std::string(value) + "' to type \"" + plan.typeName + "\".");
}

long long ParseEnumString(const CellPlan& plan, std::string_view value)
{
    if (std::optional<int> number = Extensions::InvariantText::ParseInteger<int>(value))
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
    using Extensions::InvariantText;
    switch (plan.code)
    {
    case TypeCode::Int32:
        return Store(address, InvariantText::ParseInteger<std::int32_t>(value));
    case TypeCode::Int64:
        return Store(address, InvariantText::ParseInteger<std::int64_t>(value));
    case TypeCode::Single:
        return Store(address, InvariantText::ParseSingle(value));
    case TypeCode::Double:
        return Store(address, InvariantText::ParseDouble(value));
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
            ReadCell(plan.ops->ListElement(address, i), *plan.element, Trim(parts[i], CSVParser::TRIM_CHARS));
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
                [&](std::string_view part)
                { return names.push_back(Lower(Trim(part, CSVParser::TRIM_CHARS))), true; });
    return names;
}

void ParseLine(void* record, const std::vector<std::string>& names, const std::vector<Column>& columns,
               std::string_view line, char separator)
{
    std::size_t i = 0;
    ForEachPart(line, separator,
                [&](std::string_view part)
                {
                    if (i >= columns.size())
                        return false;
                    const Column& column = columns[i++];
                    std::string_view value = Trim(part, CSVParser::TRIM_CHARS);
                    if (column.field && !value.empty() && !names[i - 1].empty())
                        ReadCell(column.field->Address(record), *column.plan, value);
                    return true;
                });
}

} // namespace

CSVParser::Lines CSVParser::SplitIntoLines(std::string_view csv, char separator)
{
    Lines result;
    std::string_view text = csv;
    if (csv.find('\r') != std::string_view::npos)
        text = result.text = ReplaceAll(csv, "\r\n", END_LINE_CHARS);
    if (text.find('"') != std::string_view::npos)
        text = result.text = QuotedSections(text).Replaced();
    result.lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), END_LINE_CHARS[0])) +
                         1);
    for (std::size_t start = 0; start <= text.size();)
    {
        std::size_t end = std::min(text.find(END_LINE_CHARS[0], start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.find_first_not_of(separator) != std::string_view::npos)
            result.lines.push_back(line);
        start = end + 1;
    }
    return result;
}

void CSVParser::ParseRecords(const Lines& lines, const Engine::TypeInfo& type, char separator, void* records,
                             std::size_t stride)
{
    std::unordered_map<std::string, const Engine::FieldInfo*> fields = FindCsvFields(type);
    std::vector<std::string> names = GetColumnNames(lines.lines[0], separator);
    std::vector<Column> columns(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (auto found = fields.find(names[i]); found != fields.end())
            columns[i] = {found->second, MakePlan(found->second->Ops(), found->second->Attributes())};

    int limit =
        static_cast<int>(tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism));
    tbb::task_arena arena(std::min(m_parallelOptions.maxDegreeOfParallelism, limit));
    arena.execute(
        [&]
        {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(1, lines.lines.size()),
                              [&](const tbb::blocked_range<std::size_t>& range)
                              {
                                  for (std::size_t i = range.begin(); i != range.end(); ++i)
                                      ParseLine(static_cast<char*>(records) + (i - 1) * stride, names,
                                                columns, lines.lines[i], separator);
                              });
        });
}

} // namespace Zemu::CSV
