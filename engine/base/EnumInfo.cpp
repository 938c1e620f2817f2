/*
 * Keeps one description per enum type in a shared table and translates between member names and
 * numbers. NameMembers pairs a comma-separated name list with its values, Register files the
 * result under the type's id, and Find looks it up again. The mutex guards the table alone: the
 * look-up methods read a description's own members, which nothing here changes after construction.
 */
#include "engine/base/EnumInfo.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine
{
namespace
{

struct EnumRegistry
{
    std::mutex mutex;
    // Entries are added but not erased here, and each EnumInfo has its own heap block, so the
    // pointers and references that Find and Register hand out stay valid as the table grows.
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> byId;

    static EnumRegistry& Get()
    {
        // Built on the first call, so an enum registered while another file's statics are being
        // initialised still finds a working table.
        static EnumRegistry registry;
        return registry;
    }
};

std::string_view Trim(std::string_view text)
{
    std::size_t start = text.find_first_not_of(" \t\n");
    if (start == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\n");
    return text.substr(start, end - start + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  // std::tolower is undefined for negative values
                                                  // other than EOF, and a plain char may be negative,
                                                  // hence the casts.
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

} // namespace

const FieldAttribute* EnumMember::Attribute(const std::string& attributeName) const
{
    for (const FieldAttribute& attribute : attributes)
        if (attribute.name == attributeName)
            return &attribute;
    return nullptr;
}

EnumInfo::EnumInfo(std::type_index id, std::string name, std::string qualifiedName,
                   std::vector<EnumMember> members)
    : m_id(id), m_name(std::move(name)), m_qualifiedName(std::move(qualifiedName)),
      m_members(std::move(members))
{
}

std::vector<EnumMember> EnumInfo::MembersByValue() const
{
    std::vector<EnumMember> sorted = m_members;
    // Stable, so members that share a value keep their declaration order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.value < b.value; });
    return sorted;
}

bool EnumInfo::IsDefined(long long value) const
{
    return NameOf(value) != nullptr;
}

const std::string* EnumInfo::NameOf(long long value) const
{
    // The first declared member wins: with A = 1 and B = 1, the value 1 reads as "A".
    for (const EnumMember& member : m_members)
        if (member.value == value)
            return &member.name;
    return nullptr;
}

std::string EnumInfo::ToString(long long value) const
{
    const std::string* name = NameOf(value);
    return name ? *name : std::to_string(value);
}

std::optional<long long> EnumInfo::Parse(std::string_view text, bool ignoreCase) const
{
    text = Trim(text);
    // Names are tried before numbers. When ignoreCase makes several names match, the first
    // declared one is taken.
    for (const EnumMember& member : m_members)
        if (ignoreCase ? EqualsIgnoringCase(member.name, text) : member.name == text)
            return member.value;
    long long number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars reads a leading '-' but rejects '+', so the plus is stepped over: "+5" gives
    // 5.
    if (!text.empty() && *begin == '+')
        ++begin;
    auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be a number that fits: "12x" stops at the x and gives none, as does an
    // overflow. A number that parses is returned even when no member has it.
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return number;
}

const EnumInfo* EnumInfo::Find(std::type_index id)
{
    EnumRegistry& registry = EnumRegistry::Get();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byId.find(id);
    return found == registry.byId.end() ? nullptr : found->second.get();
}

const EnumInfo& EnumInfo::Register(std::type_index id, std::string name, std::string qualifiedName,
                                   std::vector<EnumMember> members)
{
    EnumRegistry& registry = EnumRegistry::Get();
    std::lock_guard lock(registry.mutex);
    // The first registration wins. For a known id the slot is already filled, so the new arguments
    // are dropped and the stored description is returned.
    auto& slot = registry.byId[id];
    if (!slot)
        slot = std::make_unique<EnumInfo>(id, std::move(name), std::move(qualifiedName), std::move(members));
    return *slot;
}

namespace Detail
{

std::vector<EnumMember> NameMembers(std::string_view names, const std::vector<long long>& values)
{
    std::vector<EnumMember> members;
    std::size_t index = 0;
    // Pairs by position and stops at the shorter side: "Floor, Ceil" with {0, 1} gives Floor = 0,
    // then Ceil = 1 once the leading blank is trimmed.
    while (!names.empty() && index < values.size())
    {
        std::size_t comma = names.find(',');
        std::string_view entry = Trim(names.substr(0, comma));
        members.push_back({std::string(entry), values[index++]});
        if (comma == std::string_view::npos)
            break;
        names.remove_prefix(comma + 1);
    }
    return members;
}

} // namespace Detail
} // namespace Engine
