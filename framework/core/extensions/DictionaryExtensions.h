#pragma once

#include "framework/core/extensions/NullTest.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Zemu::Extensions
{

/// A callable that makes a value of V and is no V itself.
template <class F, class V>
concept ValueFactory = std::is_invocable_r_v<V, const F&> && !std::is_convertible_v<F, V>;

/// Reading and changing values of any map (std::map, std::unordered_map, ...). Each operation returns the
/// value stored under the key afterwards. An absent key (null or a destroyed engine object) throws
/// std::invalid_argument "key"; an empty modifier or factory throws std::invalid_argument naming it.
struct DictionaryExtensions
{
    /// Adds key with newValue when it is missing.
    template <class Map>
    static typename Map::mapped_type& GetOrInsertValue(Map& dict, const typename Map::key_type& key,
                                                       typename Map::mapped_type newValue = {})
    {
        CheckKey(key);
        return dict.try_emplace(key, std::move(newValue)).first->second;
    }
    /// Adds key with newValue() when it is missing; the factory runs only then. An empty factory throws
    /// "newValue" whether or not the key is present.
    template <class Map, ValueFactory<typename Map::mapped_type> Factory>
    static typename Map::mapped_type& GetOrInsertValue(Map& dict, const typename Map::key_type& key,
                                                       const Factory& newValue)
    {
        CheckKey(key);
        if (NullTest::IsNull(newValue))
            throw std::invalid_argument("newValue");
        auto found = dict.find(key);
        if (found != dict.end())
            return found->second;
        return dict.emplace(key, newValue()).first->second;
    }

    /// Stores valueModifier(stored value) under key; a missing key throws std::invalid_argument
    /// "key is not in the dictionary.".
    template <class Map, class Modifier>
    static typename Map::mapped_type& ModifyValue(Map& dict, const typename Map::key_type& key,
                                                  const Modifier& valueModifier)
    {
        CheckKey(key);
        CheckModifier(valueModifier);
        auto found = dict.find(key);
        if (found == dict.end())
            throw std::invalid_argument("key is not in the dictionary.");
        found->second = valueModifier(found->second);
        return found->second;
    }
    /// Adds key with newValue when it is missing, then stores valueModifier(stored value) under it.
    template <class Map, class Modifier>
    static typename Map::mapped_type& ModifyValueEnsured(Map& dict, const typename Map::key_type& key,
                                                         const Modifier& valueModifier,
                                                         typename Map::mapped_type newValue = {})
    {
        CheckKey(key);
        CheckModifier(valueModifier);
        auto& stored = dict.try_emplace(key, std::move(newValue)).first->second;
        stored = valueModifier(stored);
        return stored;
    }

private:
    template <class Key>
    static void CheckKey(const Key& key)
    {
        if (NullTest::IsAbsent(key))
            throw std::invalid_argument("key");
    }
    template <class Modifier>
    static void CheckModifier(const Modifier& valueModifier)
    {
        if (NullTest::IsNull(valueModifier))
            throw std::invalid_argument("valueModifier");
    }
};

} // namespace Zemu::Extensions
