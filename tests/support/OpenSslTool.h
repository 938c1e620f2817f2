#pragma once

#include <cstdlib>

namespace Support
{

/// Whether the openssl command-line tool can be started; interop tests skip only when it can't.
inline bool OpenSslToolInstalled()
{
    return std::system("command -v openssl >/dev/null 2>&1") == 0;
}

} // namespace Support
