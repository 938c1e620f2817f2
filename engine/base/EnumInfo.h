#pragma once

#include "engine/base/FieldAttribute.h"
#include "engine/base/TypeName.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine
{

/// One named value of an enum.
struct EnumMember
{
    std::string name;
    long long value;
    /// Marks on the member (ENGINE_ENUM_ATTRIBUTES).
    std::vector<FieldAttribute> attributes = {};

    /// The attribute of that name, or null.
    const FieldAttribute* Attribute(const std::string& attributeName) const;
};

/// Specialised once per enum by ENGINE_ENUM; an enum without it has no members.
template <class E>
struct EnumDescription;

/// Specialised once per enum by ENGINE_ENUM_ATTRIBUTES; an enum without it has no member attributes.
template <class E>
struct EnumAttributes;

/// What the engine knows of a described enum: its members by name and number.
class EnumInfo
{
public:
    EnumInfo(std::type_index id, std::string name, std::string qualifiedName,
             std::vector<EnumMember> members);

    const std::string& Name() const { return m_name; }
    const std::string& QualifiedName() const { return m_qualifiedName; }
    std::type_index Id() const { return m_id; }

    // Members
    /// In declaration order.
    const std::vector<EnumMember>& Members() const { return m_members; }
    /// In ascending order of value.
    std::vector<EnumMember> MembersByValue() const;
    bool IsDefined(long long value) const;
    /// The member's name, or null for a value no member has.
    const std::string* NameOf(long long value) const;
    /// The member's name, or the number as text for a value no member has.
    std::string ToString(long long value) const;
    /// A member's name or a number in text; none for anything else.
    std::optional<long long> Parse(std::string_view text, bool ignoreCase = false) const;

    // Look-up
    template <class E>
    static const EnumInfo& Of();
    /// The described enum of that type, among those described so far.
    static const EnumInfo* Find(std::type_index id);

    template <class E>
    static std::string ToString(E value)
    {
        return Of<E>().ToString(static_cast<long long>(value));
    }
    template <class E>
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = false)
    {
        std::optional<long long> value = Of<E>().Parse(text, ignoreCase);
        return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
    }

private:
    static const EnumInfo& Register(std::type_index id, std::string name, std::string qualifiedName,
                                    std::vector<EnumMember> members);

    std::type_index m_id;
    std::string m_name;
    std::string m_qualifiedName;
    std::vector<EnumMember> m_members;
};

namespace Detail
{
/// Pairs the names of a stringified member list ("A, B = 2, C") with their values.
std::vector<EnumMember> NameMembers(std::string_view names, const std::vector<long long>& values);

template <class E>
concept DescribedEnum = requires
{
    EnumDescription<E>::Members();
};
template <class E>
concept AttributedEnum = requires
{
    EnumAttributes<E>::Members();
};
} // namespace Detail

template <class E>
const EnumInfo& EnumInfo::Of()
{
    static const EnumInfo& info = []() -> const EnumInfo&
    {
        std::vector<EnumMember> members;
        if constexpr (Detail::DescribedEnum<E>)
            members = EnumDescription<E>::Members();
        if constexpr (Detail::AttributedEnum<E>)
            for (const auto& [value, attribute] : EnumAttributes<E>::Members())
                for (EnumMember& member : members)
                    if (member.value == static_cast<long long>(value))
                        member.attributes.push_back(attribute);
        return Register(typeid(E), TypeName::Of<E>(), TypeName::QualifiedOf<E>(), std::move(members));
    }();
    return info;
}

} // namespace Engine

/// Describes an enum's members once, at global scope: ENGINE_ENUM(Zemu::IntRounding, Floor, Ceil, Round).
/// List every member by its bare name, in declaration order.
#define ENGINE_ENUM(EnumType, ...)                                                                           \
    template <>                                                                                              \
    struct Engine::EnumDescription<EnumType>                                                                 \
    {                                                                                                        \
        static std::vector<Engine::EnumMember> Members()                                                     \
        {                                                                                                    \
            using enum EnumType;                                                                             \
            std::initializer_list<EnumType> values = {__VA_ARGS__};                                          \
            std::vector<long long> numbers;                                                                  \
            for (EnumType value : values)                                                                    \
                numbers.push_back(static_cast<long long>(value));                                            \
            return Engine::Detail::NameMembers(#__VA_ARGS__, numbers);                                       \
        }                                                                                                    \
    };

/// Marks members of a described enum, at global scope:
/// ENGINE_ENUM_ATTRIBUTES(Game::Kind, {Weapon, Engine::FieldAttribute{"Label", "blade"}}).
#define ENGINE_ENUM_ATTRIBUTES(EnumType, ...)                                                                \
    template <>                                                                                              \
    struct Engine::EnumAttributes<EnumType>                                                                  \
    {                                                                                                        \
        static std::vector<std::pair<EnumType, Engine::FieldAttribute>> Members()                            \
        {                                                                                                    \
            using enum EnumType;                                                                             \
            return {__VA_ARGS__};                                                                            \
        }                                                                                                    \
    };
