/*
 * Registers the service layer's component and asset types by asking for the type information of
 * one after another. The function takes no input, keeps no state of its own and makes no choices,
 * so the list is the whole of its behaviour. A new loadable type needs both its include above and
 * a line in the function; with the include alone it compiles but is not registered here.
 */
#include "framework/services/registration/ZemuServicesTypes.h"

#include "framework/services/camera/CameraPositioner.h"
#include "framework/services/camera/CameraSettingApplier.h"
#include "framework/services/collections/ScriptableList.h"
#include "framework/services/curves/SO_XInterpolationCurve.h"
#include "framework/services/fonts/FA_GlobalReplacer.h"
#include "framework/services/fonts/TextFontSetting.h"
#include "framework/services/fonts/TextFontSettingApplier.h"
#include "framework/services/events/CollisionEnterHandler.h"
#include "framework/services/events/CollisionEnterHandler2D.h"
#include "framework/services/events/CollisionExitHandler.h"
#include "framework/services/events/CollisionExitHandler2D.h"
#include "framework/services/events/CollisionStayHandler.h"
#include "framework/services/events/CollisionStayHandler2D.h"
#include "framework/services/events/DragListener.h"
#include "framework/services/events/HoverBehaviour.h"
#include "framework/services/events/TriggerEnterHandler.h"
#include "framework/services/events/TriggerEnterHandler2D.h"
#include "framework/services/events/TriggerExitHandler.h"
#include "framework/services/events/TriggerExitHandler2D.h"
#include "framework/services/events/TriggerStayHandler.h"
#include "framework/services/events/TriggerStayHandler2D.h"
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
    // The results are dropped because the call itself is what matters. No line uses anything from
    // another, and the lines are grouped by namespace to make a gap easy to spot.
    Engine::TypeInfo::Of<Cameras::CameraPositioner>();
    Engine::TypeInfo::Of<Cameras::CameraSettingApplier>();
    Engine::TypeInfo::Of<Collections::ScriptableList>();
    Engine::TypeInfo::Of<Curves::SO_XInterpolationCurve>();
    Engine::TypeInfo::Of<Fonts::TextFontSetting>();
    Engine::TypeInfo::Of<Fonts::TextFontSettingApplier>();
    // The header lies in the fonts folder but the type's namespace is ParseAwesome, so the folder
    // is no guide to the qualified name.
    Engine::TypeInfo::Of<ParseAwesome::FA_GlobalReplacer>();
    // Collision and trigger handlers each come as enter, exit and stay, and each of those with a
    // separate 2D type: 2 x 3 x 2 = 12 lines. Registering one of a pair does not cover the other.
    Engine::TypeInfo::Of<Events::CollisionEnterHandler>();
    Engine::TypeInfo::Of<Events::CollisionEnterHandler2D>();
    Engine::TypeInfo::Of<Events::CollisionExitHandler>();
    Engine::TypeInfo::Of<Events::CollisionExitHandler2D>();
    Engine::TypeInfo::Of<Events::CollisionStayHandler>();
    Engine::TypeInfo::Of<Events::CollisionStayHandler2D>();
    Engine::TypeInfo::Of<Events::DragListener>();
    Engine::TypeInfo::Of<Events::HoverBehaviour>();
    Engine::TypeInfo::Of<Events::TriggerEnterHandler>();
    Engine::TypeInfo::Of<Events::TriggerEnterHandler2D>();
    Engine::TypeInfo::Of<Events::TriggerExitHandler>();
    Engine::TypeInfo::Of<Events::TriggerExitHandler2D>();
    Engine::TypeInfo::Of<Events::TriggerStayHandler>();
    Engine::TypeInfo::Of<Events::TriggerStayHandler2D>();
    Engine::TypeInfo::Of<Factory::GenericFactory>();
    Engine::TypeInfo::Of<Factory::XFactory>();
    Engine::TypeInfo::Of<Factory::XFactoryBehaviour>();
    Engine::TypeInfo::Of<Graphics::ApplyReplacementShader>();
    Engine::TypeInfo::Of<Graphics::MeshCombiner>();
    // Here too folder and namespace differ: the headers are under input, the types in
    // InputManagement.
    Engine::TypeInfo::Of<InputManagement::InputManager>();
    Engine::TypeInfo::Of<InputManagement::KeyCombinationObserver>();
    // The pooling types are the instance stamp, the controller and three assets. Pool is left out
    // because it has no Describe and is no component or asset; the controller makes pools at run
    // time from the entries.
    Engine::TypeInfo::Of<Pooling::PoolIDStorage>();
    Engine::TypeInfo::Of<Pooling::PoolingController>();
    Engine::TypeInfo::Of<Pooling::SO_PoolEntry>();
    Engine::TypeInfo::Of<Pooling::SO_PoolEntryCollection>();
    Engine::TypeInfo::Of<Pooling::SO_PoolEntryID>();
    // Only the concrete class is listed, not the XSingletonBehaviour template it derives from; the
    // same goes for PoolingController.
    Engine::TypeInfo::Of<ResourceMapping::ResourceAutoUnloader>();
    // The six types from the scene folder sit directly in Zemu, so they are named without an inner
    // namespace.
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
