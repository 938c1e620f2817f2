#pragma once

// ServicesFixture with a pool template "Shot" (a probe that records the pool's calls), pool entries made in
// memory and a controller placed as a scene would place it.

#include "framework/services/pooling/IPoolComponent.h"
#include "framework/services/pooling/PoolingController.h"
#include "framework/services/pooling/SO_PoolEntry.h"
#include "framework/services/pooling/SO_PoolEntryID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/scene/Template.h"

#include "support/ServicesFixture.h"
#include "support/StoredFields.h"

#include <memory>
#include <string>
#include <vector>

namespace Support
{

/// Records the pool's calls on its object as "get" and "return", and whether the object was active then.
class PoolProbe : public Engine::Behaviour, public Zemu::Pooling::IPoolComponent
{
public:
    static void Describe(Engine::TypeBuilder<PoolProbe>& type) { type.Base<Engine::Behaviour>(); }

    void OnInstanceGet() override { calls.push_back(Call("get")); }
    void OnInstanceReturn() override { calls.push_back(Call("return")); }

    std::vector<std::string> calls;

private:
    std::string Call(const std::string& name) const
    {
        return name + (GetSceneObject()->ActiveSelf() ? " (active)" : "");
    }
};

class PoolFixture : public ServicesFixture
{
protected:
    using Pool = Zemu::Pooling::Pool;
    using PoolingController = Zemu::Pooling::PoolingController;
    using SO_PoolEntry = Zemu::Pooling::SO_PoolEntry;
    using SO_PoolEntryID = Zemu::Pooling::SO_PoolEntryID;

    PoolFixture()
    {
        auto root = std::make_unique<Engine::SceneObject>("Shot");
        root->AddComponent<PoolProbe>();
        shot = std::make_unique<Engine::Template>("Shot", std::move(root));
    }

    /// A definition of a pool of the shot template.
    SO_PoolEntry* Entry(const std::string& name, int startAmount, bool allowGrowth = true,
                        SO_PoolEntryID* id = nullptr)
    {
        ids.push_back(std::make_unique<SO_PoolEntryID>(name + "ID"));
        auto& entry = entries.emplace_back(std::make_unique<SO_PoolEntry>(name));
        StoredFields::SetField(entry.get(), "_id", Engine::Ref<SO_PoolEntryID>(id ? id : ids.back().get()));
        StoredFields::SetField(entry.get(), "_template", Engine::Ref<Engine::Template>(shot.get()));
        StoredFields::SetField(entry.get(), "_startAmount", startAmount);
        entry->allowGrowth = allowGrowth;
        return entry.get();
    }
    /// A controller on a new object with these entries; its singleton start-up runs at once.
    PoolingController* Controller(const std::vector<SO_PoolEntry*>& stored, bool async = false,
                                  int yieldAmount = 10, bool printAll = false)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Pools");
        object->SetActive(false);
        auto* controller = object->AddComponent<PoolingController>();
        std::vector<Engine::Ref<SO_PoolEntry>> refs(stored.begin(), stored.end());
        StoredFields::SetField(controller, "_entries", refs);
        StoredFields::SetField(controller, "_initializeAsync", async);
        StoredFields::SetField(controller, "_yieldAfterInstantiationAmount", yieldAmount);
        StoredFields::SetField(controller, "_printAllDebugInfo", printAll);
        object->SetActive(true);
        return controller;
    }
    static std::vector<std::string> Calls(const Engine::SceneObject* instance)
    {
        return instance->GetComponent<PoolProbe>()->calls;
    }
    /// The live instance of that name, active or not, or null.
    static Engine::SceneObject* Shot(const std::string& name)
    {
        for (PoolProbe* probe : Engine::SceneManager::FindObjectsOfType<PoolProbe>(true))
            if (probe->GetSceneObject()->Name() == name)
                return probe->GetSceneObject();
        return nullptr;
    }
    /// The instances of the shot template in the scene, alive and pooled or not.
    static int ShotsInScene()
    {
        return static_cast<int>(Engine::SceneManager::FindObjectsOfType<PoolProbe>(true).size());
    }

    std::unique_ptr<Engine::Template> shot;
    std::vector<std::unique_ptr<SO_PoolEntryID>> ids;
    std::vector<std::unique_ptr<SO_PoolEntry>> entries;
    Engine::LogCapture log;
};

} // namespace Support
