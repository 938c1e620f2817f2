#pragma once

#include "engine/base/EnumInfo.h"

namespace Zemu
{

/// Who may reach a member from code.
enum class AccessModifier
{
    Private = 0,
    PrivateProtected = 1,
    Protected = 2,
    Internal = 3,
    ProtectedInternal = 4,
    Public = 5,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::AccessModifier, Private, PrivateProtected, Protected, Internal, ProtectedInternal, Public)
