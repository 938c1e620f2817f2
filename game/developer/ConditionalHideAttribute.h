#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>

/// Editor hint on a stored field: disables it (or hides it) while the named source field is off. It changes
/// nothing while the game runs. The carried attribute's argument is the source field's name, followed by
/// ",True" when the field is hidden instead of disabled.
class ConditionalHideAttribute : public Engine::FieldAttribute
{
public:
    explicit ConditionalHideAttribute(std::string conditionalSourceField);
    ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector);

    /// The name of the field that decides.
    std::string ConditionalSourceField;
    /// Hide the field instead of disabling it.
    bool HideInInspector = false;
};
