/*
 * Builds the attribute's argument text from the source field's name and the hide flag.
 */
#include "game/developer/ConditionalHideAttribute.h"

ConditionalHideAttribute::ConditionalHideAttribute(std::string conditionalSourceField)
    : ConditionalHideAttribute(std::move(conditionalSourceField), false)
{
}

ConditionalHideAttribute::ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector)
    : Engine::FieldAttribute{"ConditionalHide", conditionalSourceField + (hideInInspector ? ",True" : "")},
      ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector)
{
}
