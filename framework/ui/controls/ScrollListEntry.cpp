/*
 * Gives access to a list item's label text and holds the flag that ScrollList reads before it
 * raises selectionEvent; an item without this component can be chosen, so it takes the flag to
 * forbid a choice.
 */
#include "framework/ui/controls/ScrollListEntry.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/PlainTextLabel.h"

namespace Zemu::UI
{

void ScrollListEntry::Describe(Engine::TypeBuilder<ScrollListEntry>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_mainText", &ScrollListEntry::m_mainText)
        .Field("selectable", &ScrollListEntry::selectable, {}, Engine::FieldAccess::Public);
}

std::string ScrollListEntry::MainText() const
{
    return m_mainText ? m_mainText->Text() : std::string();
}

void ScrollListEntry::SetMainText(Engine::PlainTextLabel* label)
{
    m_mainText = label;
}

} // namespace Zemu::UI
