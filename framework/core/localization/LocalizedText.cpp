/*
 * Copies its localized string's text to a plain label on each update from Awake onwards, enabled
 * or not.
 */
#include "framework/core/localization/LocalizedText.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/PlainTextLabel.h"

namespace Zemu::Localization
{

void LocalizedText::Describe(Engine::TypeBuilder<LocalizedText>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::PlainTextLabel>().Field("_locaString",
                                                                            &LocalizedText::m_locaString);
}

void LocalizedText::Awake()
{
    m_linkedText = GetComponent<Engine::PlainTextLabel>();
    // The listener captures this and needs no removal, as the event belongs to a member and ends
    // with the component.
    m_locaString.onUpdate.Add(
        [this]
        {
            if (m_linkedText)
                m_linkedText->SetText(m_locaString.Value().value_or(""));
        });
    m_locaString.Update();
}

} // namespace Zemu::Localization
