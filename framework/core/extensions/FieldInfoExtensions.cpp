/*
 * Maps the engine's field access levels onto AccessModifier.
 */
#include "framework/core/extensions/FieldInfoExtensions.h"

namespace Zemu::Extensions
{

AccessModifier FieldInfoExtensions::GetVisibility(const Engine::FieldInfo& fi)
{
    switch (fi.Access())
    {
    case Engine::FieldAccess::Public:
        return AccessModifier::Public;
    case Engine::FieldAccess::Protected:
        return AccessModifier::Protected;
    case Engine::FieldAccess::Private:
        break;
    }
    // Private leaves the switch by its break and shares this result with any value outside the
    // cases.
    return AccessModifier::Private;
}

} // namespace Zemu::Extensions
