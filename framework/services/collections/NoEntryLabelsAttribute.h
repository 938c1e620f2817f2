#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Collections
{

/// Editor hint: a list setting drawn without a label per entry.
class NoEntryLabelsAttribute : public Engine::FieldAttribute
{
public:
    NoEntryLabelsAttribute() : Engine::FieldAttribute{"NoEntryLabels", {}} {}
};

} // namespace Zemu::Collections
