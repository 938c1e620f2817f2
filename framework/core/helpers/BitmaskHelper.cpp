/*
 * Converts between bit indices and masks, counts and rotates bits, and writes masks as binary
 * digits, without any state.
 */
#include "framework/core/helpers/BitmaskHelper.h"

#include <algorithm>
#include <bit>

namespace Zemu::Helpers
{

int BitmaskHelper::IndexToBitfield(int index)
{
    // The second modulo brings negative indices into 0..31: -1 gives 31.
    int shift = ((index % 32) + 32) % 32;
    return static_cast<int>(1u << shift);
}

int BitmaskHelper::BitfieldToIndex(int bitMask)
{
    if (bitMask <= 0)
        return -1;
    // For mask 10 (1010) there are 28 leading zeros, so the index is 3.
    return 31 - std::countl_zero(static_cast<std::uint32_t>(bitMask));
}

int BitmaskHelper::CountSetBits(int bitmask)
{
    return std::popcount(static_cast<std::uint32_t>(bitmask));
}

int BitmaskHelper::CarouselRight(int bitMask, std::uint8_t length)
{
    int n = std::clamp<int>(length, 2, 15);
    return (bitMask >> 1) | ((bitMask & 1) << (n - 1));
}

int BitmaskHelper::CarouselLeft(int bitMask, std::uint8_t length)
{
    int n = std::clamp<int>(length, 2, 15);
    // With length 4, 1001 becomes 0011: the top bit comes round to bit 0, and its shifted copy at
    // bit n is cleared.
    return (bitMask >> (n - 1)) | (static_cast<int>(static_cast<std::uint32_t>(bitMask) << 1) & ~(1 << n));
}

std::string BitmaskHelper::ToBinaryString(int bitMask, int length)
{
    auto bits = static_cast<std::uint32_t>(bitMask);
    std::string digits;
    // The body runs at least once, so 0 gives "0".
    do
    {
        digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1)));
        bits >>= 1;
    } while (bits != 0);
    if (length >= 1 && static_cast<int>(digits.size()) < length)
        digits.insert(0, length - digits.size(), '0');
    return digits;
}

} // namespace Zemu::Helpers
