/*
 * Drives the PoolingController as game code would: pools are made from entries, instances are
 * requested by entry ID and handed back, and pools are removed or added at run time. The fixture's
 * Controller call fills the stored fields on an inactive object and then activates it, which runs
 * the start-up. Each returned instance has to lead back to its pool through its PoolIDStorage, and
 * it is destroyed if that pool is gone. Requests that fail give null or a shorter list with a
 * warning, so most tests compare the exact log lines too. The last fixture builds the same objects
 * from asset files.
 */
#include "framework/services/pooling/PoolingController.h"

#include "framework/services/pooling/PoolIDStorage.h"
#include "framework/services/pooling/SO_PoolEntryCollection.h"

#include "PoolFixture.h"

#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/rendering/SpriteRenderer.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zemu::Pooling::PoolIDStorage;
using Zemu::Pooling::SO_PoolEntryCollection;

namespace
{

class PoolingControllerTest : public Support::PoolFixture
{
protected:
    // Carries the name "Pools" that the fixture gives to the controller's object.
    static constexpr const char* PREFIX = "PoolingController [Pools]: :";
    // The optional info lines leave out the object's name, so they need a prefix of their own.
    static constexpr const char* BARE_PREFIX = "PoolingController: :";
};

TEST_F(PoolingControllerTest, MakesTheStartInstancesAtSingletonStartUp)
{
    SO_PoolEntry* shots = Entry("Shots", 3);
    PoolingController* controller = Controller({shots, Entry("Sparks", 2)});
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_EQ(PoolingController::Instance.Get(), controller);
    EXPECT_EQ(ShotsInScene(), 5);
    // Both pools number their instances from 1, so the ID alone decides that this one comes from
    // the first entry.
    SceneObject* first = controller->GetInstance(shots->ID());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Shot_001 (Pooled)");
    EXPECT_FALSE(first->ActiveSelf());
    // A start without problems stays silent unless the debug lines are switched on.
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(PoolingControllerTest, ABatchedStartYieldsAfterTheSetNumberAcrossPools)
{
    // The limit of 10 counts across pools: 10 shots come at once, then the last 5 shots with 5
    // sparks, then the last 5 sparks.
    PoolingController* controller = Controller({Entry("Shots", 15), Entry("Sparks", 10)}, true, 10);
    // The first values are taken before a frame has run, because the first batch is made during
    // activation.
    std::vector<int> made{ShotsInScene()};
    std::vector<bool> initialized{controller->IsInitialized()};
    for (int frame = 0; frame < 3; ++frame)
    {
        Frames(1);
        made.push_back(ShotsInScene());
        initialized.push_back(controller->IsInitialized());
    }
    EXPECT_THAT(made, ElementsAre(10, 20, 25, 25));
    // The controller reports itself as initialized in the frame that makes the last batch, not one
    // frame later.
    EXPECT_THAT(initialized, ElementsAre(false, false, true, true));
}

TEST_F(PoolingControllerTest, RefusesEntriesThatCannotMakeAPool)
{
    PoolingController* controller = Controller({});
    SO_PoolEntry* noId = Entry("NoId", 1);
    // The entry helper assigns an ID and a template itself, so the tests clear one of them
    // afterwards.
    StoredFields::SetField(noId, "_id", Ref<SO_PoolEntryID>());
    SO_PoolEntry* noTemplate = Entry("NoTemplate", 1);
    StoredFields::SetField(noTemplate, "_template", Ref<Template>());
    SO_PoolEntry* first = Entry("First", 1);
    // Shares the ID of the entry before it. As entries are taken in order, the first one gets the
    // pool and this one is the duplicate.
    SO_PoolEntry* second = Entry("Second", 1, true, first->ID());

    // A bad entry is skipped with a warning and does not stop the ones after it; the result lists
    // just the pools that were made.
    std::vector<Pool*> made =
        controller->AddPools(std::vector<SO_PoolEntry*>{nullptr, noId, noTemplate, first, second});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->Entry(), first);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Can't add SO_PoolEntry that is null.",
                    std::string(PREFIX) + " Can't add SO_PoolEntry 'NoId'.\nNo templateId assigned.",
                    std::string(PREFIX) + " Can't add SO_PoolEntry 'NoTemplate'.\nNo template assigned.",
                    std::string(PREFIX) + " Can't add SO_PoolEntry 'Second'.\nDuplicate ID 'FirstID'."));
    EXPECT_FALSE(controller->AddCollection(nullptr));
    EXPECT_EQ(log.Messages().back(), std::string(PREFIX) + " Can't add SO_PoolEntryCollection that is null.");
}

TEST_F(PoolingControllerTest, RequestsThatCannotBeServedWarnAndGiveWhatThereIs)
{
    SO_PoolEntry* fixed = Entry("Fixed", 2, false);
    PoolingController* controller = Controller({fixed});
    // An ID that no pool was made for, which is a different case from a null ID and has its own
    // warning.
    SO_PoolEntryID unknown("Unknown");

    EXPECT_EQ(controller->GetInstance(nullptr), nullptr);
    EXPECT_THAT(controller->GetInstances(nullptr, 2), IsEmpty());
    EXPECT_EQ(controller->GetInstance(&unknown), nullptr);
    EXPECT_THAT(controller->GetInstances(&unknown, 2), IsEmpty());
    // The fixed pool holds 2, so a request for 3 gives both of them and one warning instead of
    // nothing.
    EXPECT_EQ(controller->GetInstances(fixed->ID(), 3).size(), 2u);
    // The instances above were not returned, so the pool is empty and cannot grow.
    EXPECT_EQ(controller->GetInstance(fixed->ID()), nullptr);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Can't retrieve template for EntryID NULL.",
                    std::string(PREFIX) + " Can't retrieve template for EntryID NULL.",
                    std::string(PREFIX) + " Missing pool for ID 'Unknown'.",
                    std::string(PREFIX) + " Missing pool for ID 'Unknown'.",
                    std::string(PREFIX) +
                        " Pool 'Fixed' could not provide enough instances. Check 'allowGrowth' setting.",
                    std::string(PREFIX) +
                        " Pool 'Fixed' could not provide an instance. Check 'allowGrowth' setting."));
}

TEST_F(PoolingControllerTest, TypedRequestsGiveTheComponentOrWarnAboutIt)
{
    SO_PoolEntry* shots = Entry("Shots", 0);
    PoolingController* controller = Controller({shots});
    // The pool starts empty, so this request makes instance 1 and the one after it makes 2 and 3.
    auto* probe = controller->GetInstance<Support::PoolProbe>(shots->ID());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(controller->GetInstances<Support::PoolProbe>(shots->ID(), 2).size(), 2u);

    // A single request takes an instance first and looks for the component afterwards, which uses
    // up instance 4.
    EXPECT_EQ(controller->GetInstance<SpriteRenderer>(shots->ID()), nullptr);
    // A request for several checks the template before taking anything, so it warns once and uses
    // up no instance.
    EXPECT_THAT(controller->GetInstances<SpriteRenderer>(shots->ID(), 2), IsEmpty());
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Instance 'Shot_004 (Pooled)' of pool entry 'ShotsID' does "
                                          "not have component 'Engine.SpriteRenderer'.",
                    std::string(PREFIX) + " Template for pool entry 'ShotsID' does not have component "
                                          "'Engine.SpriteRenderer'."));
    // The instance without the component stays handed out.
    EXPECT_EQ(controller->FindPool(shots->ID())->BusyCount(), 4);
}

TEST_F(PoolingControllerTest, ReturnsInstancesByObjectStorageOrComponent)
{
    SO_PoolEntry* shots = Entry("Shots", 3);
    PoolingController* controller = Controller({shots});
    std::vector<SceneObject*> out = controller->GetInstances(shots->ID(), 3);
    // Activating them gives the return something to undo, which is checked further down.
    for (SceneObject* instance : out)
        instance->SetActive(true);
    controller->ReturnInstance(out[0]);
    controller->ReturnInstance(out[1]->GetComponent<PoolIDStorage>());
    controller->ReturnInstance(out[2]->GetComponent<Support::PoolProbe>());
    // This instance is already back in the pool; returning it again changes nothing and logs
    // nothing.
    controller->ReturnInstance(out[2]);
    Pool* pool = controller->FindPool(shots->ID());
    EXPECT_EQ(pool->AvailableCount(), 3);
    EXPECT_EQ(pool->BusyCount(), 0);
    EXPECT_FALSE(out[2]->ActiveSelf());
    // A single "return" entry confirms that the repeated return did not reach the component.
    EXPECT_THAT(Calls(out[2]), ElementsAre("get", "return"));
    EXPECT_THAT(log.Messages(), IsEmpty());

    // The list from a request can be passed straight back.
    controller->ReturnInstances(controller->GetInstances(shots->ID(), 2));
    EXPECT_EQ(pool->AvailableCount(), 3);
}

TEST_F(PoolingControllerTest, ReturningWhatNoPoolCanTakeIsAnError)
{
    PoolingController* controller = Controller({});
    // The casts select the overload, since a bare nullptr would fit more than one of them.
    controller->ReturnInstance(static_cast<SceneObject*>(nullptr));
    // An object that did not come from a pool has no PoolIDStorage, so there is nothing to tell
    // where it belongs.
    controller->ReturnInstance(SceneObject::Create("Stray"));
    controller->ReturnInstance(static_cast<PoolIDStorage*>(nullptr));
    controller->ReturnInstance(static_cast<Support::PoolProbe*>(nullptr));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre(std::string(PREFIX) + " Can't return instance that is null.",
                            std::string(PREFIX) + " Can't return 'Stray', missing component PoolIDStorage.",
                            std::string(PREFIX) + " Can't return instance, PoolIDStorage is null.",
                            std::string(PREFIX) + " Can't return instance that is null."));
}

TEST_F(PoolingControllerTest, InstancesOfARemovedPoolAreDestroyedWhenTheyComeBack)
{
    SO_PoolEntry* shots = Entry("Shots", 4);
    PoolingController* controller = Controller({shots});
    std::vector<SceneObject*> out = controller->GetInstances(shots->ID(), 2);
    // Of the 4 instances 2 are handed out, so removing the pool destroys the 2 that are waiting.
    EXPECT_TRUE(controller->RemovePool(shots->ID()));
    // The pool is already gone, so the second removal reports failure.
    EXPECT_FALSE(controller->RemovePool(shots->ID()));
    Frames(1);
    EXPECT_EQ(ShotsInScene(), 2);
    // Without a pool to go to, both are destroyed, and each logs an info line rather than a
    // warning.
    controller->ReturnInstances(out);
    Frames(1);
    EXPECT_EQ(ShotsInScene(), 0);
    const std::string destroyed =
        std::string(PREFIX) + " Missing pool for ID 'ShotsID'.\nDestroying instance instead.";
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre(destroyed, destroyed));
}

TEST_F(PoolingControllerTest, AnInstanceOfAnEarlierPoolOfTheSameIdIsDestroyedOnReturn)
{
    SO_PoolEntry* shots = Entry("Shots", 1);
    PoolingController* controller = Controller({shots});
    // Keeps an instance of the first pool in use while that pool is removed and replaced.
    SceneObject* old = controller->GetInstance(shots->ID());
    controller->RemovePool(shots->ID());
    Pool* again = controller->AddPool(shots);
    ASSERT_NE(again, nullptr);
    // Adding a pool to a running controller makes its start instances at once.
    EXPECT_EQ(again->AvailableCount(), 1);
    // The ID matches the new pool, yet the instance was made by the old one, so comparing IDs
    // would not be enough to turn it away.
    controller->ReturnInstance(old);
    EXPECT_FALSE(IsAlive(old));
    // Still 1, so the old instance did not slip into the new pool's queue.
    EXPECT_EQ(again->AvailableCount(), 1);
    EXPECT_THAT(
        log.Messages(LogLevel::Info),
        ElementsAre(std::string(PREFIX) + " Missing pool for ID 'ShotsID'.\nDestroying instance instead."));
}

TEST_F(PoolingControllerTest, PoolNumbersAreNeverReused)
{
    SO_PoolEntry* shots = Entry("Shots", 0);
    SO_PoolEntry* sparks = Entry("Sparks", 0);
    PoolingController* controller = Controller({shots, sparks});
    int poolNo = 0;
    EXPECT_TRUE(controller->TryGetPoolNo(sparks->ID(), poolNo));
    // Pools are numbered from 0 in the order of their entries, so the second one has number 1.
    EXPECT_EQ(poolNo, 1);
    controller->RemovePool(shots->ID());
    controller->AddPool(shots);
    EXPECT_TRUE(controller->TryGetPoolNo(shots->ID(), poolNo));
    // Number 0 was freed by the removal, but the new pool takes the next unused number.
    EXPECT_EQ(poolNo, 2);
    SO_PoolEntryID* id = nullptr;
    EXPECT_TRUE(controller->TryGetPoolEntryId(1, id));
    EXPECT_EQ(id, sparks->ID());
    // A failed lookup also overwrites the output, with null for an ID and -1 for a number, so no
    // value from an earlier call survives.
    EXPECT_FALSE(controller->TryGetPoolEntryId(0, id));
    EXPECT_EQ(id, nullptr);
    EXPECT_FALSE(controller->TryGetPoolNo(nullptr, poolNo));
    EXPECT_EQ(poolNo, -1);
}

TEST_F(PoolingControllerTest, WritesItsInfoLinesOnlyWhenAskedTo)
{
    for (bool printAll : {false, true})
    {
        // The log belongs to the fixture and would otherwise still hold the lines of the first
        // round.
        log.Clear();
        PoolingController* controller = Controller({Entry("Shots", 0)}, false, 10, printAll);
        // Has no entries, which is why the last expected line speaks of 0 entries.
        SO_PoolEntryCollection collection("Effects");
        controller->AddCollection(&collection);
        // Stays empty for the silent round, so that round expects no info lines at all.
        std::vector<std::string> expected;
        if (printAll)
            expected = {std::string(BARE_PREFIX) + " Trying to add 1 entries.",
                        std::string(BARE_PREFIX) + " Created pool for 'Shots'.",
                        std::string(BARE_PREFIX) + " Adding collection 'Effects'.",
                        std::string(BARE_PREFIX) + " Trying to add 0 entries."};
        EXPECT_EQ(log.Messages(LogLevel::Info), expected) << printAll;
        // Removes the controller at once, without waiting for a frame, so the next round does not
        // start with two controllers.
        Object::DestroyImmediate(controller->GetSceneObject());
    }
}

/// Pool definitions packed as asset files beside a template file.
class PoolingControllerAssetsTest : public Support::PoolFixture
{
protected:
    // The folder member is initialised before this body runs, so its path is ready to be used as
    // the root.
    PoolingControllerAssetsTest() { AssetFolders::SetRoot(folder.Path().string()); }
    ~PoolingControllerAssetsTest() override
    {
        // Assets loaded here must not stay cached for later tests. The destructor body runs before
        // the members go, so the folder still exists at this point.
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    void Write(const std::string& path, const std::string& text)
    {
        // Resources are looked up below a "Resources" folder, and the paths used in the asset
        // files are relative to it.
        std::filesystem::path file = folder.Path() / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        // An assertion in a helper ends just the helper, so the test carries on after marking the
        // failure.
        ASSERT_TRUE(FileSystem::WriteAllText(file.string(), text));
    }

    Support::TempFolder folder{"pools"};
};

TEST_F(PoolingControllerAssetsTest, BuildsPoolsFromPackedCollections)
{
    Write("Pools/Bullet.template", R"({"objects": [{"id": 1, "name": "Bullet",
        "components": [{"type": "Support.PoolProbe", "id": 2}]}]})");
    Write("Pools/BulletID.asset", R"({"type": "Zemu.Pooling.SO_PoolEntryID", "fields": {}})");
    // The negative start amount and the ban on growth are chosen on purpose: the first has to read
    // as 0, and the second is lifted later.
    Write("Pools/Bullets.asset", R"({"type": "Zemu.Pooling.SO_PoolEntry", "fields": {
        "_id": {"resource": "Pools/BulletID", "kind": "Zemu.Pooling.SO_PoolEntryID"},
        "_template": {"resource": "Pools/Bullet", "kind": "Engine.Template"},
        "_startAmount": -3, "allowGrowth": false}})");
    // The trailing null stands for an unassigned slot, which GetEntries leaves out, so one entry
    // remains.
    Write("Pools/All.asset", R"({"type": "Zemu.Pooling.SO_PoolEntryCollection", "fields": {
        "_poolEntries": [{"resource": "Pools/Bullets", "kind": "Zemu.Pooling.SO_PoolEntry"}, null]}})");
    // The template file knows the probe by its type name alone, so the type information is set up
    // before anything is loaded.
    TypeInfo::Of<Support::PoolProbe>();
    // The path has no extension, and this one load also brings in the entry, its ID and the
    // template through their references.
    auto* collection = Resources::Load<SO_PoolEntryCollection>("Pools/All");
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->GetEntries().size(), 1u);
    SO_PoolEntry* bullets = collection->GetEntries()[0];
    EXPECT_EQ(bullets->StartAmount(), 0);

    PoolingController* controller = Controller({});
    // With 0 instances at the start and no growth the pool could serve nothing, so growth is
    // allowed before the request.
    bullets->allowGrowth = true;
    controller->AddCollection(collection);
    SceneObject* bullet = controller->GetInstance(bullets->ID());
    ASSERT_NE(bullet, nullptr);
    // The instance is named after the object in the template file, followed by the number and the
    // suffix.
    EXPECT_EQ(bullet->Name(), "Bullet_001 (Pooled)");
    EXPECT_THAT(log.Messages(), IsEmpty());
}

} // namespace
