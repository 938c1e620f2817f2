/*
 * Runs the colour-scheme and ball-colour shops on a real scroll list, together with the
 * customization manager and the game controller that holds the jewels. A test opens a shop,
 * scrolls a row onto the selection line to preview its item, taps to buy or equip it, and then
 * reads the row texts, the jewel count and the saved files. Closing a shop means deactivating its
 * list object. Scrolling and tapping need frames to pass before their effects can be read, which
 * the helpers take care of.
 */
#include "game/customization/BallColorShop.h"
#include "game/customization/ColorSchemeShop.h"
#include "game/customization/CustomizationShop.h"
#include "game/customization/CustomizationShopEntry.h"

#include "engine/base/Object.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/ui/RichTextLabel.h"
#include "game/flow/GameController.h"

#include "game/customization/CustomizationFixture.h"
#include "game/ui/ListFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Comes from the row class, whereas the mark of the equipped item is spelled out as "X" in the
// expectations.
const std::string BOUGHT(CustomizationShopEntry::BOUGHT_MARK);

std::string Price(int jewels)
{
    return std::to_string(jewels) + " <sprite=\"jewels\" index=0 tint=1>";
}

/// The fixture's catalog with two more schemes, mist (free) and dusk (10), after the others:
/// the colour-scheme shop lists classic, mist, ocean, dusk, sunset; the ball-colour shop pearl, jade, ruby.
/// The customization manager and the game controller are started; shops sit on the selection list's
/// object, their rows made from a template outside the list.
class CustomizationShopTest : public Support::ListFixtureOn<Support::CustomizationFixture>
{
protected:
    CustomizationShopTest()
    {
        Scheme("mist", 0);
        Scheme("dusk", 10);
        // Replaces the catalog packed by the base fixture, so it has to happen before the manager
        // starts and loads it. Dusk costs as much as ocean, which gives the sorting a tie to keep
        // in catalog order.
        Catalog({"classic", "sunset", "ocean", "mist", "dusk"}, {"pearl", "ruby", "jade"});
        assets.AddResource("LevelInfo.xml",
                           "<LevelInfo><Part_01><Level_001>2</Level_001></Part_01></LevelInfo>");
        manager = StartManager();
        controller = SceneObject::Create("Game")->AddComponent<GameController>();
        Frames(1);
        rowTemplate = MakeRowTemplate();
    }

    /// Opens a shop of type S on a new list and waits until it is ready.
    template <class S>
    S* OpenShop()
    {
        // The list is made without items of its own and is still inactive, so the shop's fields
        // can all be set before it starts.
        MakeList(0, false);
        auto* shop = listObject->AddComponent<S>();
        StoredFields::SetField(shop, "_scrollList", Ref<Brindlet::UI::ScrollList>(list));
        StoredFields::SetField(shop, "_shopCatalog", Ref<SO_ShopCatalog>(LoadCatalog()));
        StoredFields::SetField(shop, "_entryTemplate", Ref<CustomizationShopEntry>(rowTemplate));
        // The tap reaches the shop only through this connection, made here by hand.
        list->SelectionEvent().AddListener([shop] { shop->OnSelectCurrentItem(); });
        listObject->SetActive(true);
        // The rows exist only once the shop is active, and they need their positions before the
        // list can find the one on its selection line.
        PlaceRows();
        MakeReady();
        Frames(1);
        EXPECT_TRUE(shop->ShopReady());
        return shop;
    }
    /// Scrolls the row at index onto the selection line and lets the shop see it.
    void ScrollTo(int index)
    {
        list->ScrollToIndex(index);
        Frames(2);
    }
    /// Taps the selection line.
    void TapLine()
    {
        // The click is scripted for the next frame, and the further frames let the list and the
        // shop respond to it.
        Script().Click(Pixel(0, 10), 0, ScriptedInput::NextFrame());
        Frames(3);
    }
    /// The deciphered text of "savegame.dat".
    static std::string SaveText()
    {
        // Usable only after the game has been saved. This file has a key of its own, different
        // from that of the customizations.
        Result<XmlDocument> document =
            XmlEncryptor(*CipherSettings::KeyFor("savegame.dat"))
                .Decrypt(*FileSystem::ReadAllBytes(PathManager::GetSaveFilePath()));
        return document ? document->ToString() : std::string();
    }
    std::vector<std::string> Names() const { return Texts("Name"); }
    std::vector<std::string> Statuses() const { return Texts("Status"); }

    CustomizationManager* manager = nullptr;
    GameController* controller = nullptr;
    CustomizationShopEntry* rowTemplate = nullptr;

private:
    CustomizationShopEntry* MakeRowTemplate()
    {
        RectTransform* rect = Support::PlaceRect("Row", canvas->GetSceneObject(), 0, 0, 300, ITEM_HEIGHT);
        // Inactive, so that the template itself does not act as a row while its labels are being
        // attached.
        rect->GetSceneObject()->SetActive(false);
        auto* row = rect->GetSceneObject()->AddComponent<CustomizationShopEntry>();
        // Creates the two labels and stores them in the matching fields by lowering the first
        // letter: "Name" becomes "_name" and "Status" becomes "_status".
        for (const char* label : {"Name", "Status"})
            StoredFields::SetField(row,
                                   std::string("_") + static_cast<char>(std::tolower(label[0])) + (label + 1),
                                   Ref<RichTextLabel>(Support::StretchRect(label, rect->GetSceneObject())
                                                          ->GetSceneObject()
                                                          ->AddComponent<RichTextLabel>()));
        return row;
    }
    /// Stacks the rows the shop made as the list's items are stacked.
    void PlaceRows()
    {
        for (int i = 0; i < container->GetSceneObject()->ChildCount(); ++i)
        {
            auto* row = container->GetSceneObject()->Child(i)->GetComponent<RectTransform>();
            row->SetAnchorMin({0.5f, 1});
            row->SetAnchorMax({0.5f, 1});
            row->SetPivot({0.5f, 0.5f});
            // Row 0 sits at the top anchor and each later one a spacing further down, so row 2 is
            // at twice the spacing below it.
            row->SetAnchoredPosition({0, -ITEM_SPACING * static_cast<float>(i)});
        }
    }
    // Follows the order of the child objects, so comparing the texts also checks how the rows are
    // sorted.
    std::vector<std::string> Texts(const std::string& label) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < container->GetSceneObject()->ChildCount(); ++i)
            texts.push_back(
                container->GetSceneObject()->Child(i)->Find(label)->GetComponent<RichTextLabel>()->Text());
        return texts;
    }
};

TEST_F(CustomizationShopTest, RowsAreSortedByPriceKeepingCatalogOrderAndShowTheirStatus)
{
    OpenShop<ColorSchemeShop>();
    EXPECT_THAT(Names(), ElementsAre("classic", "mist", "ocean", "dusk", "sunset"));
    // Mist is free and not yet bought, so it shows neither a price nor a mark.
    EXPECT_THAT(Statuses(), ElementsAre("X", "", Price(10), Price(10), Price(30)));
}

TEST_F(CustomizationShopTest, BallColourRowsAreSortedByPriceToo)
{
    OpenShop<BallColorShop>();
    EXPECT_THAT(Names(), ElementsAre("pearl", "jade", "ruby"));
    EXPECT_THAT(Statuses(), ElementsAre("X", Price(10), Price(30)));
}

TEST_F(CustomizationShopTest, ScrollingPreviewsWithoutSavingAndClosingRestoresTheSavedScheme)
{
    OpenShop<ColorSchemeShop>();
    CountWrites();
    // Rows are counted in price order, so 2 is ocean and 4 is sunset.
    ScrollTo(2);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("ocean"));
    ScrollTo(4);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("sunset"));
    EXPECT_EQ(writes, 0);

    // The last preview was sunset; closing must bring back classic, which the file has named all
    // along.
    listObject->SetActive(false);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("classic"));
    EXPECT_THAT(FileText(), HasSubstr("<EquippedColorScheme>classic</EquippedColorScheme>"));
}

TEST_F(CustomizationShopTest, ClosingTheBallColourShopRestoresTheSavedBallColour)
{
    OpenShop<BallColorShop>();
    ScrollTo(2);
    EXPECT_EQ(manager->CurrentBallColor(), BallOf("ruby"));
    listObject->SetActive(false);
    EXPECT_EQ(manager->CurrentBallColor(), BallOf("pearl"));
}

TEST_F(CustomizationShopTest, ReopeningStartsAtTheEquippedItem)
{
    OpenShop<ColorSchemeShop>();
    ScrollTo(2);
    // Ten jewels pay for ocean, which the tap buys and equips. Scrolling on to sunset then leaves
    // a preview that must not decide where the list reopens.
    controller->ChangeJewelAmount(10);
    TapLine();
    ScrollTo(4);
    listObject->SetActive(false);
    listObject->SetActive(true);
    MakeReady();
    Frames(2);
    EXPECT_EQ(list->GetSelectedChildIndex(), 2);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("ocean"));
}

TEST_F(CustomizationShopTest, BuyingWithExactlyThePriceLeavesNoJewelsAndMarksTheRows)
{
    OpenShop<ColorSchemeShop>();
    // Exactly the price, so a comparison that demanded more than the price would refuse the
    // purchase.
    controller->ChangeJewelAmount(10);
    ScrollTo(2);
    TapLine();
    EXPECT_EQ(controller->JewelCount(), 0);
    EXPECT_THAT(SaveText(), HasSubstr("<Jewels>0</Jewels>"));
    EXPECT_THAT(FileText(), HasSubstr("<EquippedColorScheme>ocean</EquippedColorScheme>"));
    EXPECT_THAT(FileText(), HasSubstr("<ColorScheme_ocean />"));
    // Both rows change without the shop being reopened: classic drops from equipped to bought, and
    // ocean's price gives way to the equipped mark.
    EXPECT_THAT(Statuses(), ElementsAre(BOUGHT, "", "X", Price(10), Price(30)));
    // Closing restores the saved scheme, which since the purchase is ocean itself.
    listObject->SetActive(false);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("ocean"));
}

TEST_F(CustomizationShopTest, TooFewJewelsWarnAndChangeNothing)
{
    OpenShop<ColorSchemeShop>();
    // Sunset costs 30, so 25 is five short.
    controller->ChangeJewelAmount(25);
    ScrollTo(4);
    // Starts after the scroll, so only writes caused by the tap are counted.
    CountWrites();
    LogCapture log;
    TapLine();
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("Not enough jewels, poor! Price: 30 - Has: 25"));
    EXPECT_EQ(controller->JewelCount(), 25);
    EXPECT_EQ(writes, 0);
    EXPECT_THAT(Statuses(), ElementsAre("X", "", Price(10), Price(10), Price(30)));
}

TEST_F(CustomizationShopTest, AFreeItemIsBoughtForNothingAndTheEquippedOneIsEquippedAgain)
{
    OpenShop<ColorSchemeShop>();
    ScrollTo(1);
    // No jewels were given, so the purchase goes through with a count of 0 against a price of 0.
    TapLine();
    EXPECT_EQ(controller->JewelCount(), 0);
    EXPECT_THAT(FileText(), HasSubstr("<ColorScheme_mist />"));
    EXPECT_THAT(Statuses(), ElementsAre(BOUGHT, "X", Price(10), Price(10), Price(30)));

    CountWrites();
    // Tapping the equipped item equips and saves it again, hence one write, although nothing
    // visible changes.
    TapLine();
    EXPECT_EQ(writes, 1);
    EXPECT_THAT(Statuses(), ElementsAre(BOUGHT, "X", Price(10), Price(10), Price(30)));
}

TEST_F(CustomizationShopTest, DestroyedRowsStopFollowingTheirItems)
{
    SO_ColorScheme* ocean = SchemeOf("ocean");
    // Others may already follow the item, so the checks compare with this count and not with fixed
    // numbers.
    std::size_t followers = ocean->statusChanged.Count();
    OpenShop<ColorSchemeShop>();
    EXPECT_EQ(ocean->statusChanged.Count(), followers + 1);
    // Destroying the list takes its rows along, and each must remove its handler as it goes; a
    // frame passes for that to happen.
    Object::Destroy(listObject);
    Frames(1);
    EXPECT_EQ(ocean->statusChanged.Count(), followers);
    // Equipping changes ocean's status, which would call into a destroyed row if its handler had
    // been left behind.
    manager->EquipItem(ocean);
    EXPECT_EQ(manager->CurrentColorScheme(), ocean);
}

} // namespace
