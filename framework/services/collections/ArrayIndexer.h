#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/reflection/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <ranges>
#include <vector>

namespace Zemu::Collections
{

template <class T = void>
class ArrayIndexer;

/// An index into a list (written ArrayIndexer<>) that is kept inside it, by clamping or by wrapping
/// around. The index is -1 while the list is missing or empty. The arithmetic operators change the indexer
/// itself and return it: i + 1 moves i.
template <>
class ArrayIndexer<void>
{
public:
    enum class IndexCorrectionMode
    {
        Clamp = 0,
        Wrap = 1,
    };

    /// Without a list.
    ArrayIndexer() = default;
    /// Over list (it must outlive the indexer; null means no list), at initial corrected.
    template <std::ranges::sized_range C>
    ArrayIndexer(const C* list, IndexCorrectionMode mode, int initial = 0)
        : m_count(CountOf(list)), m_mode(mode)
    {
        SetIndex(initial);
    }

    static void Describe(Engine::TypeBuilder<ArrayIndexer<void>>& type);

    // Index
    /// The stored index corrected again for the list's present size.
    int Index() const;
    void SetIndex(int index) { m_index = Correct(index); }
    operator int() const { return Index(); }
    IndexCorrectionMode Mode() const { return m_mode; }
    /// The index is 0 or less.
    bool IsMinimum() const { return Index() <= 0; }
    /// The index is below 0 or at least the list's count minus 1.
    bool IsMaximum() const;

    // Arithmetic on the index, corrected; each changes this indexer and returns it
    ArrayIndexer& operator+(int i) { return Apply(std::int64_t{Index()} + i); }
    ArrayIndexer& operator-(int i) { return Apply(std::int64_t{Index()} - i); }
    ArrayIndexer& operator*(int i) { return Apply(std::int64_t{Index()} * i); }
    /// Truncated toward zero; dividing by 0 gives 0.
    ArrayIndexer& operator/(int i) { return Apply(Quotient(i)); }
    ArrayIndexer& operator++() { return *this + 1; }
    ArrayIndexer& operator--() { return *this - 1; }
    ArrayIndexer& operator++(int) { return *this + 1; }
    ArrayIndexer& operator--(int) { return *this - 1; }

protected:
    /// The list's count, or -1 without a list.
    int Count() const { return m_count ? m_count() : -1; }
    /// -1 for a missing or empty list; otherwise wrapped or clamped into it (unchanged in other modes).
    int Correct(std::int64_t candidate) const;
    ArrayIndexer& Apply(std::int64_t candidate)
    {
        m_index = Correct(candidate);
        return *this;
    }
    std::int64_t Quotient(int divisor) const { return divisor == 0 ? 0 : std::int64_t{Index()} / divisor; }

private:
    template <class C>
    static std::function<int()> CountOf(const C* list)
    {
        if (!list)
            return {};
        return [list] { return static_cast<int>(std::ranges::size(*list)); };
    }

    std::function<int()> m_count;
    mutable int m_index = -1;
    IndexCorrectionMode m_mode = IndexCorrectionMode::Clamp;
};

/// An ArrayIndexer<> over a typed list that also reads the items around its index.
template <class T>
class ArrayIndexer : public ArrayIndexer<>
{
public:
    ArrayIndexer() = default;
    ArrayIndexer(const std::vector<T>* list, IndexCorrectionMode mode, int initial = 0)
        : ArrayIndexer<>(list, mode, initial), m_list(list)
    {
    }

    static void Describe(Engine::TypeBuilder<ArrayIndexer<T>>& type) { type.template Base<ArrayIndexer<>>(); }

    // Items (none of these moves the indexer)
    /// The element at index corrected; T's default when that lies outside the list.
    T GetItem(int index) const { return ItemAt(index); }
    T CurrentItem() const { return ItemAt(Index()); }
    T NextItem() const { return ItemAt(std::int64_t{Index()} + 1); }
    T PreviousItem() const { return ItemAt(std::int64_t{Index()} - 1); }
    operator T() const { return CurrentItem(); }

    // Arithmetic, as ArrayIndexer<>
    ArrayIndexer& operator+(int i) { return Typed(std::int64_t{Index()} + i); }
    ArrayIndexer& operator-(int i) { return Typed(std::int64_t{Index()} - i); }
    ArrayIndexer& operator*(int i) { return Typed(std::int64_t{Index()} * i); }
    ArrayIndexer& operator/(int i) { return Typed(Quotient(i)); }
    ArrayIndexer& operator++() { return *this + 1; }
    ArrayIndexer& operator--() { return *this - 1; }
    ArrayIndexer& operator++(int) { return *this + 1; }
    ArrayIndexer& operator--(int) { return *this - 1; }

private:
    T ItemAt(std::int64_t index) const
    {
        int corrected = Correct(index);
        if (!m_list || corrected < 0 || corrected >= Count())
            return T{};
        return (*m_list)[static_cast<std::size_t>(corrected)];
    }
    ArrayIndexer& Typed(std::int64_t candidate)
    {
        Apply(candidate);
        return *this;
    }

    const std::vector<T>* m_list = nullptr;
};

} // namespace Zemu::Collections

ENGINE_ENUM(Zemu::Collections::ArrayIndexer<>::IndexCorrectionMode, Clamp, Wrap)
