#include "framework/core/extensions/SystemExceptionExtensions.h"

#include "framework/core/extensions/AggregateError.h"

#include "engine/base/TypeName.h"

#include <typeinfo>

namespace Zemu::Extensions
{
namespace
{

/// The text of the error that inner holds; an inner error that is no std::exception reads as unknown.
std::string InnerText(const std::exception_ptr& inner, int tabs)
{
    try
    {
        std::rethrow_exception(inner);
    }
    catch (const std::exception& error)
    {
        return SystemExceptionExtensions::ToCompleteString(error, tabs);
    }
    catch (...)
    {
        std::string indent(static_cast<std::size_t>(tabs), '\t');
        return indent + "Message: unknown error\n" + indent + "Source: \n" + indent + "Stack: \n";
    }
}

/// The error's type name; the wrapper that std::throw_with_nested puts around an error is left out.
std::string SourceOf(const std::exception& ex)
{
    std::string name = Engine::TypeName::Of(typeid(ex));
    const std::string wrapper = "_Nested_exception<";
    if (name.starts_with(wrapper) && name.ends_with(">"))
        return name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
    return name;
}

} // namespace

std::string SystemExceptionExtensions::ToCompleteString(const std::exception& ex, int tabs)
{
    std::string indent(static_cast<std::size_t>(tabs > 0 ? tabs : 0), '\t');
    std::string text = indent + "Message: " + ex.what() + "\n";
    text += indent + "Source: " + SourceOf(ex) + "\n";
    text += indent + "Stack: \n";
    if (const auto* aggregate = dynamic_cast<const AggregateError*>(&ex))
    {
        text += "\nInner Exceptions:\n";
        for (const std::exception_ptr& inner : aggregate->InnerErrors())
            text += InnerText(inner, tabs + 1) + "\n";
        return text;
    }
    const auto* nested = dynamic_cast<const std::nested_exception*>(&ex);
    if (nested && nested->nested_ptr())
        text += "\n" + InnerText(nested->nested_ptr(), tabs + 1);
    return text;
}

} // namespace Zemu::Extensions
