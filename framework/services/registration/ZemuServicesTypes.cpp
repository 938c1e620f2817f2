#include "framework/services/registration/ZemuServicesTypes.h"

#include "framework/services/camera/CameraPositioner.h"
#include "framework/services/camera/CameraSettingApplier.h"
#include "framework/services/collections/ScriptableList.h"
#include "framework/services/curves/SO_XInterpolationCurve.h"
#include "framework/services/fonts/FA_GlobalReplacer.h"
#include "framework/services/fonts/TextFontSetting.h"
#include "framework/services/fonts/TextFontSettingApplier.h"
#include "framework/services/factory/GenericFactory.h"
#include "framework/services/factory/XFactory.h"
#include "framework/services/factory/XFactoryBehaviour.h"
#include "framework/services/graphics/ApplyReplacementShader.h"
#include "framework/services/graphics/MeshCombiner.h"
#include "framework/services/input/InputManager.h"
#include "framework/services/input/KeyCombinationObserver.h"
#include "framework/services/pooling/PoolIDStorage.h"
#include "framework/services/pooling/PoolingController.h"
#include "framework/services/pooling/SO_PoolEntry.h"
#include "framework/services/pooling/SO_PoolEntryCollection.h"
#include "framework/services/pooling/SO_PoolEntryID.h"
#include "framework/services/resources/ResourceAutoUnloader.h"
#include "framework/services/scene/Catmul.h"
#include "framework/services/scene/FixedTransform.h"
#include "framework/services/scene/PlatformDependentObject.h"
#include "framework/services/scene/SO_ZemuLibPath.h"
#include "framework/services/scene/SelfDestroy.h"
#include "framework/services/scene/TransformFollow.h"
#include "framework/services/sound/SO_SoundSetting.h"
#include "framework/services/sound/SO_SoundSettingModifier.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundPlayer.h"

#include "engine/reflection/TypeInfo.h"

namespace Zemu
{

void RegisterZemuServicesTypes()
{
    Engine::TypeInfo::Of<Cameras::CameraPositioner>();
    Engine::TypeInfo::Of<Cameras::CameraSettingApplier>();
    Engine::TypeInfo::Of<Collections::ScriptableList>();
    Engine::TypeInfo::Of<Curves::SO_XInterpolationCurve>();
    Engine::TypeInfo::Of<Fonts::TextFontSetting>();
    Engine::TypeInfo::Of<Fonts::TextFontSettingApplier>();
    Engine::TypeInfo::Of<ParseAwesome::FA_GlobalReplacer>();
    Engine::TypeInfo::Of<Factory::GenericFactory>();
    Engine::TypeInfo::Of<Factory::XFactory>();
    Engine::TypeInfo::Of<Factory::XFactoryBehaviour>();
    Engine::TypeInfo::Of<Graphics::ApplyReplacementShader>();
    Engine::TypeInfo::Of<Graphics::MeshCombiner>();
    Engine::TypeInfo::Of<InputManagement::InputManager>();
    Engine::TypeInfo::Of<InputManagement::KeyCombinationObserver>();
    Engine::TypeInfo::Of<Pooling::PoolIDStorage>();
    Engine::TypeInfo::Of<Pooling::PoolingController>();
    Engine::TypeInfo::Of<Pooling::SO_PoolEntry>();
    Engine::TypeInfo::Of<Pooling::SO_PoolEntryCollection>();
    Engine::TypeInfo::Of<Pooling::SO_PoolEntryID>();
    Engine::TypeInfo::Of<ResourceMapping::ResourceAutoUnloader>();
    Engine::TypeInfo::Of<Catmul>();
    Engine::TypeInfo::Of<FixedTransform>();
    Engine::TypeInfo::Of<PlatformDependentObject>();
    Engine::TypeInfo::Of<SO_ZemuLibPath>();
    Engine::TypeInfo::Of<SelfDestroy>();
    Engine::TypeInfo::Of<TransformFollow>();
    Engine::TypeInfo::Of<Sound::SO_SoundSetting>();
    Engine::TypeInfo::Of<Sound::SO_SoundSettingModifier>();
    Engine::TypeInfo::Of<Sound::SoundManager>();
    Engine::TypeInfo::Of<Sound::SoundPlayer>();
}

} // namespace Zemu
