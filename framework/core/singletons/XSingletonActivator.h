#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/events/ListenerId.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Zemu
{

/// The one persistent registry of singletons, keyed by type. It gathers singletons in batches (its own
/// subtree, then every scene as it loads), starts each batch in descending priority, and destroys duplicates.
class XSingletonActivator : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XSingletonActivator>& type);

    /// The registry's bare prefix: "XSingletonActivator".
    static const std::string PRE;
    /// The one live registry; set at its creation and never cleared.
    static inline Engine::Ref<XSingletonActivator> Instance;

    // Registration (called by every singleton)
    static void Register(XSingletonBehaviour<>* singleton);
    static void Unregister(XSingletonBehaviour<>* singleton);

    // The registry's steps
    void CheckChildren();
    void RegisterScene(Engine::Scene* scene);
    void UnregisterScene(Engine::Scene* scene);
    void _Register(XSingletonBehaviour<>* singleton);
    void _Unregister(XSingletonBehaviour<>* singleton);
    /// A stable sort by priority, highest first; all priorities are read before it returns.
    static std::vector<XSingletonBehaviour<>*>
    OrderByPriority(std::vector<XSingletonBehaviour<>*> singletons);

    bool PrintDebug() const { return m_printDebug; }
    void SetPrintDebug(bool printDebug) { m_printDebug = printDebug; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterBatch(std::vector<XSingletonBehaviour<>*> singletons);
    void Info(const std::string& message) const;

    bool m_printDebug = true;
    std::map<std::type_index, Engine::Ref<XSingletonBehaviour<>>> m_singletons;
    std::set<Engine::Scene*> m_loadedScenes;
    Engine::ListenerId m_loadedListener;
    Engine::ListenerId m_unloadedListener;
};

} // namespace Zemu
