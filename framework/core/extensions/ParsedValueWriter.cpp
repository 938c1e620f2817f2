/*
 * Stores a parsed variant in memory whose type is known only through its ValueOps. The visitor
 * picks one of three ways: default, string assignment or byte copy.
 */
#include "framework/core/extensions/ParsedValueWriter.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace Zemu::Extensions
{

bool ParsedValueWriter::Write(void* target, const Engine::ValueOps& ops,
                              const TypeExtensions::ParsedValue& parsed)
{
    return std::visit(
        [&](const auto& value)
        {
            using A = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<A, std::monostate>)
            {
                // Nothing parsed counts as success, unlike the two mismatches below.
                ops.SetDefault(target);
                return true;
            }
            else if constexpr (std::is_same_v<A, std::string>)
            {
                // A string owns its buffer, so it is assigned, never copied as bytes; target must
                // already hold a live std::string.
                if (ops.Type() != typeid(std::string))
                {
                    ops.SetDefault(target);
                    return false;
                }
                *static_cast<std::string*>(target) = value;
                return true;
            }
            else
            {
                // Only the sizes are compared, which lets an enum take its underlying number.
                if (sizeof(A) != ops.Size())
                {
                    ops.SetDefault(target);
                    return false;
                }
                std::memcpy(target, &value, sizeof(A));
                return true;
            }
        },
        parsed);
}

} // namespace Zemu::Extensions
