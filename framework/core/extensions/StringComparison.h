#pragma once

namespace Zemu::Extensions
{

/// How two texts are compared: by culture (the invariant culture) or by code units, with or without case.
enum class StringComparison
{
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

} // namespace Zemu::Extensions
