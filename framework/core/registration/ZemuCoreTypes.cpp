/*
 * Asks for the TypeInfo of each listed singleton and localization type and drops the result, as
 * the calls matter only for their effect of making the type known. The body is a flat list with
 * one line per type.
 */
#include "framework/core/registration/ZemuCoreTypes.h"

#include "framework/core/localization/Loca.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "framework/core/localization/LocalizedText.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/SingletonActivator.h"
#include "framework/core/singletons/SingletonAssetHolder.h"
#include "framework/core/singletons/XSingletonActivator.h"

namespace Zemu
{

void RegisterZemuCoreTypes()
{
    Engine::TypeInfo::Of<XSingletonActivator>();
    Engine::TypeInfo::Of<SingletonActivator>();
    Engine::TypeInfo::Of<SingletonAssetHolder>();
    Engine::TypeInfo::Of<RoutineRunner>();
    Engine::TypeInfo::Of<Localization::Loca>();
    Engine::TypeInfo::Of<Localization::LocalizedLabel>();
    Engine::TypeInfo::Of<Localization::LocalizedText>();
}

} // namespace Zemu
