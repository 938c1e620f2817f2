/*
 * Keeps a set of bindings equal by listening to each and writing a changed value to the rest. The
 * bindings and their subscription ids lie in two parallel vectors, so Add and RemoveAt must always
 * change both together. Entries whose bound object is gone are dropped during the next change.
 */
#include "framework/services/databinding/LinkedDataSet.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"

#include <algorithm>

namespace Zemu::DataBinding
{

LinkedDataSet::LinkedDataSet(const std::vector<std::shared_ptr<BindingData<>>>& bindings)
{
    for (const auto& binding : bindings)
        Add(binding);
}

LinkedDataSet::~LinkedDataSet()
{
    LinkedDataSet::Dispose();
}

void LinkedDataSet::SetOnBindingDataChanged(BindingDataChanged subscribers)
{
    m_onBindingDataChanged = std::move(subscribers);
}

void LinkedDataSet::Add(std::shared_ptr<BindingData<>> bd)
{
    if (!bd)
        return;
    // Compares pointers, so two separate bindings of the same member both get in.
    if (std::find(m_data.begin(), m_data.end(), bd) != m_data.end())
    {
        Engine::Log::Warning(Extensions::ObjectExtensions::GetDebugPrefix(*this) +
                             " Preventing duplicate entry of '" + bd->BoundObject().Text() + "'");
        return;
    }
    // Subscribes before the move below leaves bd empty.
    m_subscriptions.push_back(bd->OnBindingDataChanged().Add(this, &LinkedDataSet::OnChanged));
    m_data.push_back(std::move(bd));
}

void LinkedDataSet::Remove(const std::shared_ptr<BindingData<>>& bd)
{
    auto found = std::find(m_data.begin(), m_data.end(), bd);
    if (bd && found != m_data.end())
        RemoveAt(static_cast<std::size_t>(found - m_data.begin()));
}

void LinkedDataSet::Dispose()
{
    // Removing from the back spares shifting the remaining entries.
    while (!m_data.empty())
        RemoveAt(m_data.size() - 1);
}

void LinkedDataSet::OnChanged(BindingData<>& bd)
{
    Engine::BoxedValue value = bd.Get();
    for (std::size_t i = 0; i < m_data.size();)
    {
        // This copy of the pointer keeps the binding alive even if the set drops it during Set.
        std::shared_ptr<BindingData<>> entry = m_data[i];
        if (!entry || !entry->BoundObject())
        {
            RemoveAt(i);
            // The next entry has moved into index i, so i must not advance.
            continue;
        }
        if (entry.get() != &bd)
            entry->Set(value);
        ++i;
    }
    // Subscribers hear of the change after the other entries have been written.
    m_onBindingDataChanged(bd);
}

void LinkedDataSet::RemoveAt(std::size_t index)
{
    if (m_data[index])
        m_data[index]->OnBindingDataChanged().Remove(m_subscriptions[index]);
    m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(index));
    m_subscriptions.erase(m_subscriptions.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace Zemu::DataBinding
