#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Collections
{

/// Editor hint: a list setting that is filled while the game runs.
class RuntimeListAttribute : public Engine::FieldAttribute
{
public:
    RuntimeListAttribute() : Engine::FieldAttribute{"RuntimeList", {}} {}
};

} // namespace Zemu::Collections
