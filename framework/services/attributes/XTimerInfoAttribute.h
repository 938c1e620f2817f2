#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: a timer field drawn with its progress.
class XTimerInfoAttribute : public Engine::FieldAttribute
{
public:
    XTimerInfoAttribute() : Engine::FieldAttribute{"XTimerInfo", {}} {}
};

} // namespace Zemu::Attributes
