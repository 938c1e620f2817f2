/*
 * Builds the two log prefixes that GetDebugPrefix chooses between, one with the object's name and
 * one without. Both pass their text through ZemuLogger::FormatDebugPrefix.
 */
#include "framework/core/extensions/ObjectExtensions.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/TypeExtensions.h"

namespace Zemu::Extensions
{

std::string ObjectExtensions::ComponentPrefix(const std::type_info& type, const std::string& objectName)
{
    // The last colon is added after formatting, so it stays outside whatever FormatDebugPrefix
    // does to the text.
    return Helpers::ZemuLogger::FormatDebugPrefix(TypeExtensions::GetNameWithGenerics(type) + " [" +
                                                  objectName + "]: ") +
           ":";
}

std::string ObjectExtensions::PlainPrefix(const std::type_info& type)
{
    return Helpers::ZemuLogger::FormatDebugPrefix(TypeExtensions::GetNameWithGenerics(type) + ": ") + ":";
}

} // namespace Zemu::Extensions
