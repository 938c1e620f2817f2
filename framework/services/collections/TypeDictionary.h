#pragma once

#include "framework/core/extensions/FilteredView.h"

#include <algorithm>
#include <concepts>
#include <map>
#include <optional>
#include <ranges>
#include <typeindex>
#include <vector>

namespace Zemu::Collections
{

/// Lists of items filed under the type named at each call. U is the stored item type (a value, or a
/// pointer to a base class); T is U itself or a pointer to a class derived from U's pointee. The key is T,
/// not the item's run-time type: an object added as its base type is filed under the base type only.
template <class U>
class TypeDictionary
{
public:
    /// Appends item to T's list (made when missing) unless that list already holds an equal item.
    template <class T>
    requires std::convertible_to<T, U>
    void Add(T item)
    {
        std::vector<U>& list = m_col[typeid(T)];
        U stored = item;
        if (std::ranges::find(list, stored) == list.end())
            list.push_back(std::move(stored));
    }

    // Reading
    /// T's list itself (changes show both ways), or null when T has none.
    template <class T>
    std::vector<U>* GetList()
    {
        return GetList(typeid(T));
    }
    std::vector<U>* GetList(std::type_index type)
    {
        auto found = m_col.find(type);
        return found == m_col.end() ? nullptr : &found->second;
    }
    /// The items of T's list, as U, for which predicate holds on the item as T; filtered while enumerated.
    template <class T, class Predicate>
    auto GetWhere(Predicate predicate)
    {
        auto holds = [predicate](const U& item) { return predicate(Cast<T>(item)); };
        return Extensions::FilteredView<std::vector<U>&, decltype(holds)>(Items<T>(), std::move(holds));
    }
    /// The same items, as T.
    template <class T, class Predicate>
    auto GetCastedWhere(Predicate predicate)
    {
        auto holds = [predicate](const U& item) { return predicate(Cast<T>(item)); };
        return Extensions::FilteredView<std::vector<U>&, decltype(holds), T (*)(const U&)>(
            Items<T>(), std::move(holds), &TypeDictionary::Cast<T>);
    }
    /// A new list of T's items as T, or none when T has no list.
    template <class T>
    std::optional<std::vector<T>> GetCastedList()
    {
        std::vector<U>* list = GetList<T>();
        if (!list)
            return std::nullopt;
        std::vector<T> casted;
        for (const U& item : *list)
            casted.push_back(Cast<T>(item));
        return casted;
    }

    // Removing
    /// True when T had a list.
    template <class T>
    bool RemoveList()
    {
        return m_col.erase(typeid(T)) > 0;
    }
    void Clear() { m_col.clear(); }

private:
    /// An item filed under T, as T (it was a T when added).
    template <class T>
    static T Cast(const U& item)
    {
        return static_cast<T>(item);
    }
    /// T's list, or an empty one.
    template <class T>
    std::vector<U>& Items()
    {
        static std::vector<U> none;
        std::vector<U>* list = GetList<T>();
        return list ? *list : none;
    }

    std::map<std::type_index, std::vector<U>> m_col;
};

} // namespace Zemu::Collections
