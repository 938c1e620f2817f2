#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine
{

namespace Detail
{
/// Blocks of HUGE_PAGE bytes and more start on a huge-page boundary and are offered to the kernel for
/// huge pages; smaller ones come from the ordinary heap.
inline constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
void* AllocateLargeBlock(std::size_t bytes);
void ReleaseLargeBlock(void* block, std::size_t bytes) noexcept;
} // namespace Detail

/// An allocator for large arrays of plain data that their owner writes right after making them, such as
/// pictures and their channels. Large blocks are backed by huge pages where the kernel allows, which makes
/// first touching and releasing them many times cheaper than with ordinary pages. Elements made without a
/// value are left as the block holds them when their type is plain data (trivially copyable and
/// destructible): the owner writes them, on as many threads as it likes.
template <class T>
class LargeBlockAllocator
{
public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(Detail::AllocateLargeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept
    {
        Detail::ReleaseLargeBlock(block, count * sizeof(T));
    }

    template <class U, class... Args>
    void construct(U* place, Args&&... args)
    {
        if constexpr (sizeof...(Args) == 0 && std::is_trivially_copyable_v<U> &&
                      std::is_trivially_destructible_v<U>)
            return;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace Engine
