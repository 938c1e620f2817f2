#pragma once

#include "framework/core/extensions/AccessModifier.h"

#include "engine/reflection/FieldInfo.h"

namespace Zemu::Extensions
{

/// Facts about described stored fields.
struct FieldInfoExtensions
{
    /// The field's access level (the engine knows private, protected and public fields).
    static AccessModifier GetVisibility(const Engine::FieldInfo& fi);
};

} // namespace Zemu::Extensions
