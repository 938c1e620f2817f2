#pragma once

// Sections: indices and reads, extracting and moving, adding, destroying, shuffling, removing missing
// items, base-type copies.

#include "framework/core/extensions/CleanIterateView.h"
#include "framework/core/extensions/NullTest.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zemu::Extensions
{

/// Helpers over lists. A const list counts as read-only. Misuse writes a plain error to the log and
/// returns the default value or changes nothing.
struct IListExtensions
{
    // Indices and reads
    /// True when 0 <= index < the list's size.
    template <class T>
    static bool IsValidIndex(const std::vector<T>& collection, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < collection.size();
    }

    /// The index of the first item that satisfies predicate; -1 when none does or predicate is empty.
    template <class T, class Predicate>
    static int IndexOfFirst(const std::vector<T>& list, const Predicate& predicate)
    {
        if (NullTest::IsNull(predicate))
            return -1;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i]))
                return static_cast<int>(i);
        return -1;
    }

    /// element becomes the item at index (the default for an invalid index). True for a valid index whose
    /// item is not absent (null or destroyed).
    template <class T>
    static bool TryGetAt(const std::vector<T>& list, int index, T& element)
    {
        if (!IsValidIndex(list, index))
        {
            element = T();
            return false;
        }
        element = list[static_cast<std::size_t>(index)];
        return !NullTest::IsAbsent(element);
    }

    /// The last item, or the default for an empty list.
    template <class T>
    static T LastOrDefault(const std::vector<T>& list)
    {
        return list.empty() ? T() : list.back();
    }

    // Extracting and moving
    /// Removes and returns the item at index. The first item equal to it is the one removed, which may lie
    /// before index when the list holds equal items. A bad index logs an error and returns the default.
    template <class T>
    static T Extract(std::vector<T>& collection, int index)
    {
        if (!IsValidIndex(collection, index))
        {
            Engine::Log::Error("Can't extract item at index " + std::to_string(index) +
                               ". ICollection size is " + std::to_string(collection.size()) + ".");
            return T();
        }
        T item = collection[static_cast<std::size_t>(index)];
        auto position = collection.begin() + index;
        if constexpr (std::equality_comparable<T>)
            position = std::find(collection.begin(), collection.end(), item);
        collection.erase(position);
        return item;
    }
    /// A read-only list: logs an error and returns the default.
    template <class T>
    static T Extract(const std::vector<T>&, int)
    {
        Engine::Log::Error("Can't extract item from ICollection that is read-only.");
        return T();
    }

    /// Moves the item at oldIndex so that it lands at newIndex (clamped to the list); a forward move
    /// lands one place before newIndex. A bad oldIndex logs an error and changes nothing.
    template <class T>
    static void Move(std::vector<T>& list, int oldIndex, int newIndex)
    {
        if (!IsValidIndex(list, oldIndex))
        {
            Engine::Log::Error("Can't move item from index " + std::to_string(oldIndex) + ". List size is " +
                               std::to_string(list.size()) + ".");
            return;
        }
        if (oldIndex == newIndex)
            return;
        T item = Extract(list, oldIndex);
        int target = std::clamp(newIndex, 0, static_cast<int>(list.size()));
        if (target > oldIndex)
            --target;
        list.insert(list.begin() + target, std::move(item));
    }
    /// Moves item (found by equality) to newIndex as above; a null item or one not in the list logs an
    /// error. For lists of int the index form above is the one called.
    template <class T>
    static void Move(std::vector<T>& list, const T& item, int newIndex) requires(!std::is_same_v<T, int>)
    {
        if (NullTest::IsNull(item))
        {
            Engine::Log::Error("Unable to move item NULL.");
            return;
        }
        auto found = std::find(list.begin(), list.end(), item);
        int oldIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
        Move(list, oldIndex, newIndex);
    }

    // Adding
    /// Appends each item in order.
    template <class T, std::convertible_to<T>... Items>
    static void AddParamRange(std::vector<T>& list, Items&&... items)
    {
        (list.push_back(std::forward<Items>(items)), ...);
    }
    /// Appends every item of each list, list by list.
    template <class T, std::same_as<std::vector<T>>... Lists>
    static void AddParamRange(std::vector<T>& list, const Lists&... lists)
    {
        (list.insert(list.end(), lists.begin(), lists.end()), ...);
    }

    // Destroying (lists of scene objects or of components, as pointers or Refs)
    /// Destroys every scene object of the list (a component's scene object), first to last, then empties
    /// the list. Missing and destroyed entries are skipped.
    template <class T>
    static void DestroyAndClear(std::vector<T>& list)
    {
        DestroyAll(list);
        list.clear();
    }
    /// A read-only list: destroys the objects but keeps the list as it is.
    template <class T>
    static void DestroyAndClear(const std::vector<T>& list)
    {
        DestroyAll(list);
    }

    // Shuffling
    /// Reorders the list in place with the global random generator (one draw per item after the first).
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        {
            int j = Engine::Random::Range(0, i + 1);
            T atI = list[static_cast<std::size_t>(i)];
            T atJ = list[static_cast<std::size_t>(j)];
            list[static_cast<std::size_t>(i)] = std::move(atJ);
            list[static_cast<std::size_t>(j)] = std::move(atI);
        }
    }

    // Removing missing items
    /// Removes every absent item (null, or a destroyed engine object); the others keep their order.
    template <class T>
    static void CleanUp(std::vector<T>& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (NullTest::IsAbsent(list[static_cast<std::size_t>(i)]))
                list.erase(list.begin() + i);
    }

    /// A lazy sequence of the items that are not null, removing null items while it runs; destroyed engine
    /// objects are yielded. A const list only skips its null items.
    template <class T>
    static CleanIterateView<std::vector<T>> CleanIterate(std::vector<T>& list)
    {
        return CleanIterateView<std::vector<T>>(list);
    }
    template <class T>
    static CleanIterateView<const std::vector<T>> CleanIterate(const std::vector<T>& list)
    {
        return CleanIterateView<const std::vector<T>>(list);
    }

    // Base-type copies
    /// A new list of TBase pointers holding the items in order.
    template <class TBase, class T>
    requires std::is_base_of_v<TBase, T>
    static std::vector<TBase*> ToBaseTypeArray(const std::vector<T*>& list)
    {
        return std::vector<TBase*>(list.begin(), list.end());
    }
    template <class TBase, class T>
    requires std::is_base_of_v<TBase, T>
    static std::vector<Engine::Ref<TBase>> ToBaseTypeArray(const std::vector<Engine::Ref<T>>& list)
    {
        return std::vector<Engine::Ref<TBase>>(list.begin(), list.end());
    }
    /// The same as ToBaseTypeArray (arrays and lists are both vectors here).
    template <class TBase, class T>
    static auto ToBaseTypeList(const std::vector<T>& list)
    {
        return ToBaseTypeArray<TBase>(list);
    }

private:
    template <class T>
    static void DestroyAll(const std::vector<T>& list)
    {
        for (const T& entry : list)
            if (!NullTest::IsAbsent(entry))
                Engine::Object::Destroy(SceneObjectOf(&*entry));
    }
    static Engine::Object* SceneObjectOf(Engine::SceneObject* object) { return object; }
    static Engine::Object* SceneObjectOf(Engine::Component* component) { return component->GetSceneObject(); }
};

} // namespace Zemu::Extensions
