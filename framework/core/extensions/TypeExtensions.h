#pragma once

// Sections: names, generic lists, generic arguments of described types, type codes, parsing.

#include "framework/core/extensions/DateTime.h"
#include "framework/core/extensions/TypeCode.h"

#include "engine/reflection/PropertyInfo.h"
#include "engine/reflection/TypeInfo.h"

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Zemu::Extensions
{

/// Names of types as messages print them, and what the framework asks of types: generic lists, generic
/// arguments, type codes and parsing texts into values of a type code.
struct TypeExtensions
{
    /// What TryParse gives: nothing, or a value of the type code's own type (Decimal as long double).
    using ParsedValue = std::variant<std::monostate, bool, char, std::int8_t, std::uint8_t, std::int16_t,
                                     std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                                     float, double, long double, DateTime, std::string>;

    // Names
    /// The bare name; a constructed generic type as Name<A, B>, recursively ("SingleOrList<Color>").
    static std::string GetNameWithGenerics(const std::type_info& type);
    static std::string GetNameWithGenerics(std::type_index type);

    // Generic lists
    /// True for an indexable list that can grow and shrink (std::vector, std::deque and classes derived
    /// from them); texts are not lists.
    template <class T>
    static constexpr bool IsGenericIList()
    {
        return IndexableList<T>;
    }
    /// True for std::vector itself.
    template <class T>
    static constexpr bool IsGenericList()
    {
        return IsVector<std::remove_cv_t<T>>::value;
    }

    // Generic arguments of described types (arguments are found among the described types by name)
    /// type itself when it has generic arguments, else its nearest described base that has; null when none.
    static const Engine::TypeInfo* GetFirstGenericTypeAncestor(const Engine::TypeInfo& type);
    /// Whether one of type's generic arguments is generic or derives from it. With includeBaseTypes, type
    /// is first replaced by GetFirstGenericTypeAncestor(type).
    static bool HasGenericParameter(const Engine::TypeInfo& type, const Engine::TypeInfo& generic,
                                    bool includeBaseTypes = false);
    /// The first generic argument of type that is generic or derives from it, or null.
    static const Engine::TypeInfo* GetGenericParameter(const Engine::TypeInfo& type,
                                                       const Engine::TypeInfo& generic,
                                                       bool includeBaseTypes = false);
    template <class T>
    static bool HasGenericParameter(const Engine::TypeInfo& type, bool includeBaseTypes = false)
    {
        return HasGenericParameter(type, Engine::TypeInfo::Of<T>(), includeBaseTypes);
    }
    template <class T>
    static const Engine::TypeInfo* GetGenericParameter(const Engine::TypeInfo& type,
                                                       bool includeBaseTypes = false)
    {
        return GetGenericParameter(type, Engine::TypeInfo::Of<T>(), includeBaseTypes);
    }

    // Type codes
    /// The code of a plain type; an enum has its underlying type's code; anything else is Object.
    template <class T>
    static constexpr TypeCode GetTypeCode()
    {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_enum_v<V>)
            return GetTypeCode<std::underlying_type_t<V>>();
        else if constexpr (std::is_same_v<V, bool>)
            return TypeCode::Boolean;
        else if constexpr (std::is_same_v<V, char>)
            return TypeCode::Char;
        else if constexpr (std::is_integral_v<V>)
            return IntegerCode(sizeof(V), std::is_signed_v<V>);
        else if constexpr (std::is_same_v<V, float>)
            return TypeCode::Single;
        else if constexpr (std::is_same_v<V, double>)
            return TypeCode::Double;
        else if constexpr (std::is_same_v<V, long double>)
            return TypeCode::Decimal;
        else if constexpr (std::is_same_v<V, DateTime>)
            return TypeCode::DateTime;
        else if constexpr (std::is_same_v<V, std::string>)
            return TypeCode::String;
        else
            return TypeCode::Object;
    }
    /// The code of a type known at run time; enums and all other types are Object here.
    static TypeCode GetTypeCode(std::type_index type);

    // Parsing
    /// The text parsed by the invariant culture's parser of code's kind: (success, the value, or the kind's
    /// default when parsing failed); String gives (true, the text). Other codes log a warning and give
    /// (false, nothing).
    static std::pair<bool, ParsedValue> TryParse(TypeCode code, std::string_view text);
    /// The object's text (Engine::PropertyInfo::ValueText; dates as "MM/dd/yyyy HH:mm:ss") parsed as above.
    template <class T>
    static std::pair<bool, ParsedValue>
    TryParse(TypeCode code, const T& obj) requires(!std::is_convertible_v<const T&, std::string_view>)
    {
        return TryParse(code, TextOf(obj));
    }
    /// As above; result receives the value and the success is returned.
    template <class T>
    static bool TryParse(TypeCode code, const T& obj, ParsedValue& result)
    {
        auto [success, value] = TryParse(code, obj);
        result = std::move(value);
        return success;
    }

private:
    template <class T>
    struct IsVector : std::false_type
    {
    };
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type
    {
    };
    /// Asks for the element type first: clang will not look inside the list's operations of a type
    /// without one.
    template <class T>
    static constexpr bool IndexableList = []
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view> ||
                      !requires { typename T::value_type; })
            return false;
        else
            return requires(T & list, typename T::value_type item)
            {
                list[0];
                list.size();
                list.insert(list.begin(), item);
                list.erase(list.begin());
            };
    }();

    static constexpr TypeCode IntegerCode(std::size_t size, bool isSigned)
    {
        switch (size)
        {
        case 1:
            return isSigned ? TypeCode::SByte : TypeCode::Byte;
        case 2:
            return isSigned ? TypeCode::Int16 : TypeCode::UInt16;
        case 4:
            return isSigned ? TypeCode::Int32 : TypeCode::UInt32;
        case 8:
            return isSigned ? TypeCode::Int64 : TypeCode::UInt64;
        default:
            return TypeCode::Object;
        }
    }

    template <class T>
    static std::string TextOf(const T& obj)
    {
        if constexpr (std::is_same_v<T, DateTime>)
            return DateText(obj);
        else
            return Engine::PropertyInfo::ValueText(obj);
    }
    static std::string DateText(const DateTime& time);
};

} // namespace Zemu::Extensions
