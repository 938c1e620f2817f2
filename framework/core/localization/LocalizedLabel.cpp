/*
 * Rewrites a rich-text label whenever its localized string updates. The listener exists only
 * between OnEnable and OnDisable; in between times the string still follows language loads, but
 * the label keeps its old text.
 */
#include "framework/core/localization/LocalizedLabel.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RichTextLabel.h"

namespace Zemu::Localization
{

void LocalizedLabel::Describe(Engine::TypeBuilder<LocalizedLabel>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RichTextLabel>()
        .Field("_locaString", &LocalizedLabel::m_locaString)
        .Field("_placeholders", &LocalizedLabel::m_placeholders);
}

void LocalizedLabel::SetKey(std::string key)
{
    m_locaString.ChangeKey(std::move(key));
}

void LocalizedLabel::UpdateText()
{
    if (m_linkedText)
        m_linkedText->SetText(m_placeholders.Apply(m_locaString.Value()).value_or(""));
}

void LocalizedLabel::Awake()
{
    m_linkedText = GetComponent<Engine::RichTextLabel>();
}

void LocalizedLabel::OnEnable()
{
    m_updateListener = m_locaString.onUpdate.Add([this] { UpdateText(); });
    // Runs after the listener is added, so the label is written at once and catches up on loads
    // missed while disabled.
    m_locaString.Update();
}

void LocalizedLabel::OnDisable()
{
    m_locaString.onUpdate.Remove(m_updateListener);
}

} // namespace Zemu::Localization
