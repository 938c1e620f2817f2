#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace Zemu::Helpers
{

/// Bit fields in 32-bit signed values.
class BitmaskHelper
{
public:
    /// 1 shifted left by index mod 32.
    static int IndexToBitfield(int index);
    /// The position of the highest set bit; -1 for a mask <= 0.
    static int BitfieldToIndex(int bitMask);
    static bool HasAllBits(int bitMask, int activeBits) { return (bitMask & activeBits) == activeBits; }
    static bool HasAnyBits(int bitMask, int activeBits) { return (bitMask & activeBits) != 0; }
    static bool HasIndex(int bitMask, int index) { return HasAnyBits(bitMask, IndexToBitfield(index)); }
    static int CountSetBits(int bitmask);
    /// Rotates by one within the low length bits (length clamped to 2..15); higher bits are not masked.
    static int CarouselRight(int bitMask, std::uint8_t length);
    static int CarouselLeft(int bitMask, std::uint8_t length);
    /// Base-2 digits, left-padded with '0' to length when length >= 1.
    static std::string ToBinaryString(int bitMask, int length = 0);

    /// Every flag of value is set in mask.
    template <class T>
    requires std::is_enum_v<T>
    static bool Contains(T mask, T value)
    {
        return HasAllBits(static_cast<int>(mask), static_cast<int>(value));
    }
    template <class T>
    requires std::is_enum_v<T>
    static bool ContainsByte(T mask, T value)
    {
        return HasAllBits(static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value));
    }
};

} // namespace Zemu::Helpers
