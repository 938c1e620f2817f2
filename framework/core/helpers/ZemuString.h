#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>

namespace Zemu::Helpers
{

/// Identifier casing, rich-text tags and escaped literals.
class ZemuString
{
public:
    // Casing
    /// Drops separators, punctuation and symbols and upper-cases each word's first letter; only the first
    /// kept letter follows firstIsUpper. A prefix of '\0' adds none.
    static std::string ToCamelCase(const std::string& source, bool firstIsUpper, char prefix = '\0');
    static std::string ToPascalCase(const std::string& source, char prefix = '\0');
    static std::string ToDromedaryCase(const std::string& source, char prefix = '\0');
    /// "HelloWorld" -> "hello_world".
    static std::string ToLowerSeparated(const std::string& source, char separator = '_');
    /// "myValueName" -> "My Value Name".
    static std::optional<std::string> ToDisplayName(const std::optional<std::string>& name);

    // Rich-text tags
    static std::string WrapInTags(const std::string& s, bool bold, bool italic,
                                  const Engine::Color& color = Engine::Color(0, 0, 0, 0), int size = -1);
    static std::string WrapInBoldTags(const std::string& s);
    static std::string WrapInItalicTags(const std::string& s);
    /// "<color=#RRGGBBAA>" + s + "</color>".
    static std::string WrapInColorTags(const std::string& s, const Engine::Color& color);
    static std::string WrapInSizeTags(const std::string& s, int pixelSize);

    /// The text as a quoted literal with escapes ("\t", "\"", "\u0001").
    static std::string ToLiteral(const std::string& input);
};

} // namespace Zemu::Helpers
