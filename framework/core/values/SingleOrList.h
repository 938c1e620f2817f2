#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/reflection/PropertyInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/core/math/ZemuRandom.h"

#include <string>
#include <vector>

namespace Zemu
{

template <class T = void>
class SingleOrList;

/// The non-generic side of single-or-list settings (written SingleOrList<>): its mode.
template <>
class SingleOrList<void>
{
public:
    enum class Mode
    {
        Single = 0,
        List = 1,
    };
};

/// A setting holding one item or a list of items; reading it yields the item or a fresh random pick.
template <class T>
class SingleOrList : public SingleOrList<>
{
public:
    SingleOrList() = default;
    /// Single mode holding item.
    SingleOrList(T item) { SetSingle(std::move(item)); }
    /// List mode holding a copy of items.
    SingleOrList(std::vector<T> items) { SetList(std::move(items)); }

    static void Describe(Engine::TypeBuilder<SingleOrList<T>>& type)
    {
        type.Field("_mode", &SingleOrList::m_mode).Field("_items", &SingleOrList::m_items);
    }

    Mode GetMode() const { return m_mode; }
    int Count() const { return static_cast<int>(m_items.size()); }
    /// The item at index; an index outside the list throws std::out_of_range.
    const T& Item(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    /// T's default without items, item 0 in Single mode, a uniform pick in List mode (drawn at every read).
    T RandomItem() const
    {
        if (m_items.empty())
            return T();
        if (m_mode == Mode::Single)
            return m_items.front();
        return Helpers::ZemuRandom::Pick(m_items);
    }
    operator T() const { return RandomItem(); }

    void SetSingle(T item)
    {
        m_mode = Mode::Single;
        m_items.clear();
        m_items.push_back(std::move(item));
    }
    void SetList(std::vector<T> items)
    {
        m_mode = Mode::List;
        m_items = std::move(items);
    }

    /// "Single, <item 0 or NULL>" or "List, <count>".
    std::string ToString() const
    {
        std::string second = m_mode == Mode::List ? std::to_string(m_items.size())
                             : m_items.empty()    ? std::string(Engine::PropertyInfo::NULL_TEXT)
                                                  : Engine::PropertyInfo::ValueText(m_items.front());
        return Engine::EnumInfo::ToString(m_mode) + ", " + second;
    }

private:
    Mode m_mode = Mode::Single;
    std::vector<T> m_items;
};

} // namespace Zemu

ENGINE_ENUM(Zemu::SingleOrList<>::Mode, Single, List)
