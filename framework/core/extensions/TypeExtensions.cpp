/*
 * Reads generic arguments out of the written form of type names, maps run-time types to type codes
 * and turns text into typed values. The generic queries form a chain: HasGenericParameter relies
 * on GetGenericParameter, which chooses the type to search, splits its qualified name into
 * argument names and looks these up among the described types. Parsing picks an InvariantText
 * parser by type code and wraps its outcome in a (success, value) pair. Apart from the table of
 * type codes, built on first use, nothing is kept between calls.
 */
#include "framework/core/extensions/TypeExtensions.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/InvariantText.h"

#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"

#include <optional>
#include <unordered_map>

namespace Zemu::Extensions
{
namespace
{

using ParsedValue = TypeExtensions::ParsedValue;

/// The top-level generic arguments written in a qualified name ("A.B<C.D, E<F>>" gives "C.D", "E<F>").
std::vector<std::string> GenericArgumentNames(const std::string& qualifiedName)
{
    std::vector<std::string> names;
    // The empty check must come first, since back() on an empty string is undefined.
    if (qualifiedName.empty() || qualifiedName.back() != '>')
        return names;
    int depth = 0;
    // Walks backwards from the closing '>' to its matching '<', so only the last bracket list
    // counts: "A<B>.C<D>" gives just "D".
    std::size_t open = qualifiedName.size() - 1;
    for (; open > 0; --open)
    {
        char c = qualifiedName[open];
        depth += c == '>' ? 1 : c == '<' ? -1 : 0;
        if (depth == 0)
            break;
    }
    std::string current;
    depth = 0;
    for (std::size_t i = open + 1; i + 1 < qualifiedName.size(); ++i)
    {
        char c = qualifiedName[i];
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        // Only a comma outside nested brackets separates arguments: "A<B<C, D>, E>" gives "B<C,
        // D>" and "E", the space before E being dropped because current is still empty there.
        if (c == ',' && depth == 0)
        {
            names.push_back(current);
            current.clear();
        }
        else if (c != ' ' || !current.empty())
            current += c;
    }
    // The last argument has no comma after it, so it is added here. Even "A<>" therefore gives one
    // (empty) name and counts as generic.
    names.push_back(current);
    return names;
}

/// The type to search: type itself, or its first generic ancestor with includeBaseTypes.
const Engine::TypeInfo* SearchedType(const Engine::TypeInfo& type, bool includeBaseTypes)
{
    return includeBaseTypes ? TypeExtensions::GetFirstGenericTypeAncestor(type) : &type;
}

/// (success, the value or the kind's default); the default date is the earliest one.
template <class T>
std::pair<bool, ParsedValue> Parsed(std::optional<T> value)
{
    // On failure the variant still holds the kind's own alternative: a failed Int32 parse gives
    // (false, 0 as std::int32_t), not the empty alternative.
    if constexpr (std::is_same_v<T, DateTime>)
        return {value.has_value(), ParsedValue(value.value_or(MIN_DATE_TIME))};
    else
        return {value.has_value(), ParsedValue(value.value_or(T()))};
}

} // namespace

std::string TypeExtensions::GetNameWithGenerics(const std::type_info& type)
{
    return Engine::TypeName::Of(type);
}

std::string TypeExtensions::GetNameWithGenerics(std::type_index type)
{
    return Engine::TypeName::Of(type);
}

const Engine::TypeInfo* TypeExtensions::GetFirstGenericTypeAncestor(const Engine::TypeInfo& type)
{
    // The walk starts at type itself, so a type's own arguments hide those of its bases.
    for (const Engine::TypeInfo* current = &type; current; current = current->Base())
        if (!GenericArgumentNames(current->QualifiedName()).empty())
            return current;
    return nullptr;
}

bool TypeExtensions::HasGenericParameter(const Engine::TypeInfo& type, const Engine::TypeInfo& generic,
                                         bool includeBaseTypes)
{
    return GetGenericParameter(type, generic, includeBaseTypes) != nullptr;
}

const Engine::TypeInfo* TypeExtensions::GetGenericParameter(const Engine::TypeInfo& type,
                                                            const Engine::TypeInfo& generic,
                                                            bool includeBaseTypes)
{
    const Engine::TypeInfo* searched = SearchedType(type, includeBaseTypes);
    // Null only with includeBaseTypes, when neither type nor a base of it is generic.
    if (!searched)
        return nullptr;
    for (const std::string& name : GenericArgumentNames(searched->QualifiedName()))
    {
        // An argument that is not found among the described types is skipped, and the search goes
        // on in written order.
        const Engine::TypeInfo* argument = Engine::TypeInfo::Find(name);
        if (argument && argument->IsSubclassOf(generic))
            return argument;
    }
    return nullptr;
}

TypeCode TypeExtensions::GetTypeCode(std::type_index type)
{
    // The integer entries take their code from the template, so it follows the platform's width:
    // long is Int64 where it has 8 bytes and Int32 where it has 4.
    static const std::unordered_map<std::type_index, TypeCode> codes = {
        {typeid(bool), TypeCode::Boolean},
        {typeid(char), TypeCode::Char},
        {typeid(signed char), GetTypeCode<signed char>()},
        {typeid(unsigned char), GetTypeCode<unsigned char>()},
        {typeid(short), GetTypeCode<short>()},
        {typeid(unsigned short), GetTypeCode<unsigned short>()},
        {typeid(int), GetTypeCode<int>()},
        {typeid(unsigned int), GetTypeCode<unsigned int>()},
        {typeid(long), GetTypeCode<long>()},
        {typeid(unsigned long), GetTypeCode<unsigned long>()},
        {typeid(long long), GetTypeCode<long long>()},
        {typeid(unsigned long long), GetTypeCode<unsigned long long>()},
        {typeid(float), TypeCode::Single},
        {typeid(double), TypeCode::Double},
        {typeid(long double), TypeCode::Decimal},
        {typeid(DateTime), TypeCode::DateTime},
        {typeid(std::string), TypeCode::String},
    };
    auto found = codes.find(type);
    return found == codes.end() ? TypeCode::Object : found->second;
}

std::pair<bool, ParsedValue> TypeExtensions::TryParse(TypeCode code, std::string_view text)
{
    switch (code)
    {
    case TypeCode::Boolean:
        return Parsed(InvariantText::ParseBoolean(text));
    case TypeCode::Char:
        return Parsed(InvariantText::ParseChar(text));
    case TypeCode::SByte:
        return Parsed(InvariantText::ParseInteger<std::int8_t>(text));
    case TypeCode::Byte:
        return Parsed(InvariantText::ParseInteger<std::uint8_t>(text));
    case TypeCode::Int16:
        return Parsed(InvariantText::ParseInteger<std::int16_t>(text));
    case TypeCode::UInt16:
        return Parsed(InvariantText::ParseInteger<std::uint16_t>(text));
    case TypeCode::Int32:
        return Parsed(InvariantText::ParseInteger<std::int32_t>(text));
    case TypeCode::UInt32:
        return Parsed(InvariantText::ParseInteger<std::uint32_t>(text));
    case TypeCode::Int64:
        return Parsed(InvariantText::ParseInteger<std::int64_t>(text));
    case TypeCode::UInt64:
        return Parsed(InvariantText::ParseInteger<std::uint64_t>(text));
    case TypeCode::Single:
        return Parsed(InvariantText::ParseSingle(text));
    case TypeCode::Double:
        return Parsed(InvariantText::ParseDouble(text));
    case TypeCode::Decimal:
        return Parsed(InvariantText::ParseDecimal(text));
    case TypeCode::DateTime:
        return Parsed(InvariantText::ParseDateTime(text));
    case TypeCode::String:
        // The text is copied into the result, so the value does not depend on the caller's buffer.
        return {true, ParsedValue(std::string(text))};
    // Empty, DBNull and Object end here. Their result holds the empty alternative, unlike that of
    // a failed parse.
    default:
        Engine::Log::Warning(Helpers::ZemuLogger::FormatDebugPrefix("TypeExtensions") +
                             " Unhandled TypeCode '" + Engine::EnumInfo::ToString(code) + "'.");
        return {false, ParsedValue()};
    }
}

std::string TypeExtensions::DateText(const DateTime& time)
{
    return InvariantText::FormatDateTime(time);
}

} // namespace Zemu::Extensions
