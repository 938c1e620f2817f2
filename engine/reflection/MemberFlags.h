#pragma once

namespace Engine
{

/// Which members a reflection listing takes: instance or static ones, public or non-public ones (both of
/// one pair may be set; a listing needs one of each pair).
enum class MemberFlags
{
    None = 0,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b)
{
    return static_cast<MemberFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(MemberFlags flags, MemberFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace Engine
