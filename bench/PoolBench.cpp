// Hand-out and return of 1,000 pooled instances of a template against instantiating and destroying 1,000
// copies of the same template, each run ending with the frame that frees what was destroyed.
// BM_PooledOverInstantiated reports how many times faster pooling is as "speedup" (the goal is at
// least 10). With "activate" the pooled run also activates every instance it hands out (and so
// deactivates it on return), as a user of the pool does; instantiated copies come active.

#include "framework/core/registration/ZemuCoreTypes.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "framework/services/pooling/PoolingController.h"
#include "framework/services/pooling/SO_PoolEntry.h"
#include "framework/services/pooling/SO_PoolEntryID.h"
#include "framework/services/registration/ZemuServicesTypes.h"

#include "engine/registration/EngineTypes.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Engine;
using Zemu::Pooling::PoolingController;
using Zemu::Pooling::SO_PoolEntry;
using Zemu::Pooling::SO_PoolEntryID;

constexpr int Instances = 1000;

/// Sets a stored field as a scene or asset file would.
template <class V, class T>
void SetStored(T& owner, const std::string& name, const V& value)
{
    *TypeInfo::Of<T>().Field(name)->template Pointer<V>(&owner) = value;
}

/// A runtime with the singleton registry, a pool controller and a template of a sprite with a child
/// sprite, pooled 1,000 times.
class Scene
{
public:
    Scene()
    {
        RegisterEngineTypes();
        RegisterRenderingTypes();
        Zemu::RegisterZemuCoreTypes();
        Zemu::RegisterZemuServicesTypes();
        SceneObject* registry = SceneObject::Create("Registry");
        registry->SetActive(false);
        registry->AddComponent<Zemu::XSingletonActivator>()->SetPrintDebug(false);
        registry->SetActive(true);
        auto root = std::make_unique<SceneObject>("Shot");
        root->AddComponent<SpriteRenderer>();
        root->GetTransform()->SetLocalPosition({1, 2, 0});
        SceneObject::Create("Trail", root.get())->AddComponent<SpriteRenderer>();
        m_template = std::make_unique<Template>("Shot", std::move(root));
        SetStored(m_entry, "_id", Ref<SO_PoolEntryID>(&m_id));
        SetStored(m_entry, "_template", Ref<Template>(m_template.get()));
        SetStored(m_entry, "_startAmount", Instances);
        m_entry.allowGrowth = false;
        SceneObject* pools = SceneObject::Create("Pools");
        pools->SetActive(false);
        m_controller = pools->AddComponent<PoolingController>();
        SetStored(*m_controller, "_entries", std::vector<Ref<SO_PoolEntry>>{&m_entry});
        pools->SetActive(true);
        m_runtime.Advance(0);
        m_instances.reserve(Instances);
    }

    /// activate: also activate each instance, as its user would.
    void Pooled(bool activate)
    {
        for (int made = 0; made < Instances; ++made)
        {
            SceneObject* instance = m_controller->GetInstance(&m_id);
            if (activate)
                instance->SetActive(true);
            m_instances.push_back(instance);
        }
        for (SceneObject* instance : m_instances)
            m_controller->ReturnInstance(instance);
        Finish();
    }
    void Instantiated(bool)
    {
        for (int made = 0; made < Instances; ++made)
            m_instances.push_back(Instantiate(*m_template->Root()));
        for (SceneObject* instance : m_instances)
            Object::Destroy(instance);
        Finish();
    }

private:
    void Finish()
    {
        m_instances.clear();
        m_runtime.Advance(0);
    }

    Runtime m_runtime;
    std::unique_ptr<Template> m_template;
    SO_PoolEntryID m_id{"ShotID"};
    SO_PoolEntry m_entry{"Shots"};
    PoolingController* m_controller = nullptr;
    std::vector<SceneObject*> m_instances;
};

template <void (Scene::*Run)(bool)>
double TimeOneRun(Scene& scene, bool activate)
{
    auto start = std::chrono::steady_clock::now();
    (scene.*Run)(activate);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void BM_Pooled(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        state.SetIterationTime(TimeOneRun<&Scene::Pooled>(scene, state.range(0) != 0));
}

void BM_Instantiated(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        state.SetIterationTime(TimeOneRun<&Scene::Instantiated>(scene, false));
}

void BM_PooledOverInstantiated(benchmark::State& state)
{
    Scene scene;
    bool activate = state.range(0) != 0;
    double pooled = 0.0;
    double instantiated = 0.0;
    for (auto _ : state)
    {
        double pooledRun = TimeOneRun<&Scene::Pooled>(scene, activate);
        instantiated += TimeOneRun<&Scene::Instantiated>(scene, activate);
        pooled += pooledRun;
        state.SetIterationTime(pooledRun);
    }
    state.counters["speedup"] = pooled > 0.0 ? instantiated / pooled : 0.0;
}

} // namespace

BENCHMARK(BM_Pooled)->ArgName("activate")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Instantiated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PooledOverInstantiated)
    ->ArgName("activate")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
