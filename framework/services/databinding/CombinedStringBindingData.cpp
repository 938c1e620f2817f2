/*
 * Fills a format text with the display texts of its bindings and passes their changes on to one
 * list of subscribers. Both constructors subscribe through Follow, which stores an id for each
 * binding that is not null, and Dispose or the destructor uses those ids to unsubscribe. The text
 * is built anew on each request, so a change needs no cached text to be refreshed.
 */
#include "framework/services/databinding/CombinedStringBindingData.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"

namespace Zemu::DataBinding
{

CombinedStringBindingData::CombinedStringBindingData(std::shared_ptr<BindingData<>> data) : m_format("{0}")
{
    if (data)
        Follow(*data);
    // A null binding is kept too, so that {0} becomes empty text. Following comes first because
    // the move empties data.
    m_data.push_back(std::move(data));
}

CombinedStringBindingData::CombinedStringBindingData(std::string format,
                                                     std::vector<std::shared_ptr<BindingData<>>> data)
    : m_format(std::move(format)), m_data(std::move(data))
{
    for (const auto& binding : m_data)
    {
        if (!binding)
            continue;
        Engine::Log::Info(Prefix() + " Registering Binding Data '" + binding->MemberName() + "'");
        Follow(*binding);
    }
    m_onBindingDataChanged.Add(
        [this](BindingData<>& changed)
        {
            Engine::Log::Info(Prefix() + " '" + changed.MemberName() + "' changed to '" +
                              changed.GetDisplayString() + "'");
        });
}

CombinedStringBindingData::~CombinedStringBindingData()
{
    // Ids exist only for bindings that are not null, so the two indices can differ: with x, null,
    // y, the binding at i = 2 takes id 1.
    for (std::size_t i = 0, followed = 0; i < m_data.size() && followed < m_subscriptions.size(); ++i)
        if (m_data[i])
            m_data[i]->OnBindingDataChanged().Remove(m_subscriptions[followed++]);
}

void CombinedStringBindingData::SetOnBindingDataChanged(BindingDataChanged subscribers)
{
    // This also drops the logging listener that the format constructor adds.
    m_onBindingDataChanged = std::move(subscribers);
}

void CombinedStringBindingData::Dispose()
{
    Engine::Log::Info(Prefix() + " Dispose");
    std::size_t followed = 0;
    for (const auto& binding : m_data)
        if (binding && followed < m_subscriptions.size())
            binding->OnBindingDataChanged().Remove(m_subscriptions[followed++]);
    // With no ids left, the destructor's loop ends at once.
    m_subscriptions.clear();
}

std::string CombinedStringBindingData::GetStringValue() const
{
    std::string text = m_format;
    for (std::size_t i = 0; i < m_data.size(); ++i)
    {
        std::string marker = "{" + std::to_string(i) + "}";
        if (text.find(marker) == std::string::npos)
            continue;
        std::string value = m_data[i] ? m_data[i]->GetDisplayString() : std::string();
        // The search resumes behind the inserted value, so a value that contains its own marker
        // cannot loop forever. "{0}/{1}" with 3 and 10 becomes "3/{1}", then "3/10".
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + value.size()))
            text.replace(at, marker.size(), value);
    }
    return text;
}

void CombinedStringBindingData::Follow(BindingData<>& data)
{
    m_subscriptions.push_back(
        data.OnBindingDataChanged().Add([this](BindingData<>& changed) { m_onBindingDataChanged(changed); }));
}

std::string CombinedStringBindingData::Prefix() const
{
    return Extensions::ObjectExtensions::GetDebugPrefix(*this);
}

} // namespace Zemu::DataBinding
