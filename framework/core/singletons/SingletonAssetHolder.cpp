/*
 * Carries a list of asset references on a scene object that Awake keeps alive, so the references
 * last as long as that object does.
 */
#include "framework/core/singletons/SingletonAssetHolder.h"

#include "engine/core/SceneManager.h"
#include "engine/reflection/FieldCodec.h"

namespace Zemu
{

void SingletonAssetHolder::Describe(Engine::TypeBuilder<SingletonAssetHolder>& type)
{
    type.Base<Engine::Behaviour>().Order(-199).Field("_singletonObjects",
                                                     &SingletonAssetHolder::m_singletonObjects);
}

void SingletonAssetHolder::Awake()
{
    Engine::SceneManager::KeepAlive(GetSceneObject());
}

} // namespace Zemu
