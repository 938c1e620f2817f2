/*
 * Checks the customization manager against its enciphered file: what it reads and writes at start,
 * how buying, equipping and previewing change items and events, and how it recovers from damaged
 * or incomplete files. Most tests prepare the file or leave it absent, start the manager, act on
 * it, and compare the deciphered text, the item flags and the number of writes. Parameterized
 * fixtures run the same checks for colour schemes and ball colours. Recording or write counting
 * has to be switched on before the step it is meant to observe.
 */
#include "game/customization/CustomizationManager.h"

#include "engine/diagnostics/LogCapture.h"

#include "game/customization/CustomizationFixture.h"
#include "support/OpenSslTool.h"
#include "support/Hex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The exact text expected of a new file, indentation included. The default items count as
// purchased as well as equipped, so each appears twice.
const char* DEFAULTS = "<Root>\n"
                       "  <EquippedColorScheme>classic</EquippedColorScheme>\n"
                       "  <PurchasedColorSchemes>\n"
                       "    <ColorScheme_classic />\n"
                       "  </PurchasedColorSchemes>\n"
                       "  <EquippedBallColor>pearl</EquippedBallColor>\n"
                       "  <PurchasedBallColors>\n"
                       "    <BallColor_pearl />\n"
                       "  </PurchasedBallColors>\n"
                       "</Root>";

class CustomizationManagerTest : public Support::CustomizationFixture
{
protected:
    /// Records every status change of the catalog's items and every announcement, in order.
    void Record(CustomizationManager& manager)
    {
        // Only these five items are followed; jade is not, so a test that compares events has to
        // use the others. The lambda builds its text when the event is raised, so an entry shows
        // the flags as they were at that moment, not at the end of the test.
        for (SO_CustomizationItem* item : {static_cast<SO_CustomizationItem*>(SchemeOf("classic")),
                                           static_cast<SO_CustomizationItem*>(SchemeOf("sunset")),
                                           static_cast<SO_CustomizationItem*>(SchemeOf("ocean")),
                                           static_cast<SO_CustomizationItem*>(BallOf("pearl")),
                                           static_cast<SO_CustomizationItem*>(BallOf("ruby"))})
            item->statusChanged.Add([this, item] { events.push_back(Status(*item)); });
        manager.equippedColorSchemeChanged.Add([this] { events.push_back("scheme changed"); });
        manager.equippedBallColorChanged.Add([this] { events.push_back("ball changed"); });
        manager.colorSchemeBought.Add([this](SO_ColorScheme* s) { events.push_back("bought " + s->UID()); });
        manager.ballColorBought.Add([this](SO_BallColor* b) { events.push_back("bought " + b->UID()); });
    }
    // Puts both flags into one string, so a single comparison also catches a flag that is set
    // unexpectedly: "ocean bought" means bought and not equipped, and a bare "ocean" means
    // neither.
    static std::string Status(const SO_CustomizationItem& item)
    {
        return item.UID() + (item.Bought() ? " bought" : "") + (item.Equipped() ? " equipped" : "");
    }

    // Filled by the handlers that Record adds and shared by all of them, which is what makes the
    // order between item events and manager events comparable.
    std::vector<std::string> events;
};

TEST_F(CustomizationManagerTest, FirstStartWritesTheDefaultsAndEquipsThem)
{
    CustomizationManager* manager = StartManager();
    EXPECT_EQ(FileText(), DEFAULTS);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("classic"));
    EXPECT_EQ(manager->CurrentBallColor(), BallOf("pearl"));
    EXPECT_EQ(Status(*SchemeOf("classic")), "classic bought equipped");
    EXPECT_EQ(Status(*BallOf("pearl")), "pearl bought equipped");
    // An item that is neither default nor purchased has to stay without flags.
    EXPECT_EQ(Status(*SchemeOf("sunset")), "sunset");
    EXPECT_EQ(CustomizationManager::Instance.Get(), manager);
}

TEST_F(CustomizationManagerTest, TheFileDeciphersWithTheStandardTool)
{
    StartManager();
    // The tool takes its key as hexadecimal digits, so the raw key bytes are converted first.
    std::string key = Support::Hex(*CipherSettings::KeyFor("customizations.dat"));
    std::string plain = data.File("plain.xml");
    // The options fix the file format: AES-256 in ECB mode, with no salt header in front of the
    // cipher text. The tool also removes the padding, so the result must equal the plain XML
    // exactly.
    std::string command = "openssl enc -d -aes-256-ecb -nosalt -K " + key + " -in '" + FilePath() +
                          "' -out '" + plain + "' 2>/dev/null";
    // A machine without the tool skips the test instead of failing it.
    if (!Support::OpenSslToolInstalled())
        GTEST_SKIP() << "the openssl tool is not installed";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(*FileSystem::ReadAllText(plain), DEFAULTS);
}

TEST_F(CustomizationManagerTest, StartReadsPurchasesInFileOrderThenTheEquippedItems)
{
    // The purchases are listed against catalog order, with one uid the catalog lacks between them,
    // and both equipped items differ from the defaults.
    WriteFile("<Root><EquippedColorScheme>ocean</EquippedColorScheme><PurchasedColorSchemes>"
              "<ColorScheme_ocean /><ColorScheme_unknown /><ColorScheme_classic /></PurchasedColorSchemes>"
              "<EquippedBallColor>ruby</EquippedBallColor><PurchasedBallColors><BallColor_pearl />"
              "<BallColor_ruby /></PurchasedBallColors></Root>");
    CountWrites();
    // The handlers must be in place before the object is activated, since activation is what reads
    // the file and raises the events.
    CustomizationManager* manager = AddManager();
    Record(*manager);
    managerObject->SetActive(true);
    // Schemes are finished, including their equip, before the ball colours begin. Each purchase
    // sets the item's flag first and is announced afterwards, so a listener already sees the item
    // as bought. The unknown uid leaves no trace in the list.
    EXPECT_THAT(events, ElementsAre("ocean bought", "bought ocean", "classic bought", "bought classic",
                                    "ocean bought equipped", "scheme changed", "pearl bought", "bought pearl",
                                    "ruby bought", "bought ruby", "ruby bought equipped", "ball changed"));
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("ocean"));
    EXPECT_EQ(manager->CurrentBallColor(), BallOf("ruby"));
    EXPECT_FALSE(SchemeOf("classic")->Equipped());
    // Reading a complete file must not save it again.
    EXPECT_EQ(writes, 0);
}

TEST_F(CustomizationManagerTest, APurchaseNamingTwoItemsMarksTheFirstInCatalogOrder)
{
    // The single element name contains two uids, with ocean written first, but sunset comes
    // earlier in the catalog (classic, sunset, ocean) and is the one marked.
    WriteFile(
        "<Root><EquippedColorScheme>classic</EquippedColorScheme><PurchasedColorSchemes>"
        "<ColorScheme_ocean_sunset /></PurchasedColorSchemes><EquippedBallColor>pearl</EquippedBallColor>"
        "<PurchasedBallColors /></Root>");
    StartManager();
    EXPECT_TRUE(SchemeOf("sunset")->Bought());
    EXPECT_FALSE(SchemeOf("ocean")->Bought());
    // Classic is equipped by this file without being listed as purchased, and being equipped does
    // not make it bought.
    EXPECT_FALSE(SchemeOf("classic")->Bought());
}

// One case of a file whose equipped uids may be missing from the catalog. The two uids are written
// into the file as they stand, and the name becomes part of the test's name.
struct UnknownEquipped
{
    const char* name;
    const char* scheme;
    const char* ball;
};

class CustomizationManagerUnknown : public CustomizationManagerTest,
                                    public ::testing::WithParamInterface<UnknownEquipped>
{
};

TEST_P(CustomizationManagerUnknown, EquipsTheDefaultAndLeavesTheFileAsItIs)
{
    // Only the equipped uids vary. The purchases are sunset and jade in every case, so the two
    // defaults are never listed as bought even when they have to be equipped.
    std::string text = std::string("<Root>\n  <EquippedColorScheme>") + GetParam().scheme +
                       "</EquippedColorScheme>\n  <PurchasedColorSchemes>\n    <ColorScheme_sunset />\n"
                       "  </PurchasedColorSchemes>\n  <EquippedBallColor>" +
                       GetParam().ball +
                       "</EquippedBallColor>\n  <PurchasedBallColors>\n    <BallColor_jade />\n"
                       "  </PurchasedBallColors>\n</Root>";
    WriteFile(text);
    Bytes before = *FileSystem::ReadAllBytes(FilePath());
    CountWrites();
    CustomizationManager* manager = StartManager();
    // Each kind falls back by itself: with "sunset" and "emerald" the scheme stays sunset and only
    // the ball colour becomes pearl, while "dusk" and "jade" give classic and jade.
    EXPECT_EQ(manager->CurrentColorScheme(),
              std::string(GetParam().scheme) == "sunset" ? SchemeOf("sunset") : SchemeOf("classic"));
    EXPECT_EQ(manager->CurrentBallColor(),
              std::string(GetParam().ball) == "jade" ? BallOf("jade") : BallOf("pearl"));
    EXPECT_EQ(writes, 0);
    // Comparing the bytes adds to the count, which sees only writes that pass through the replace
    // hook.
    EXPECT_EQ(*FileSystem::ReadAllBytes(FilePath()), before);
}

INSTANTIATE_TEST_SUITE_P(Items, CustomizationManagerUnknown,
                         ::testing::Values(UnknownEquipped{"Ball", "sunset", "emerald"},
                                           UnknownEquipped{"Scheme", "dusk", "jade"},
                                           UnknownEquipped{"Empty", "", ""}),
                         [](const auto& entry) { return std::string(entry.param.name); });

/// One kind of item: the catalog's default and two items to buy, by uid.
struct Kind
{
    const char* name;
    CustomizationType type;
    const char* defaultItem;
    const char* cheap;
    const char* dear;
};

// Lets one test body serve both kinds of item. The helpers choose the matching catalog folder,
// getter, restore call and event text from the parameter, and return items by their common base so
// that they can be compared directly.
class CustomizationManagerKinds : public CustomizationManagerTest, public ::testing::WithParamInterface<Kind>
{
protected:
    SO_CustomizationItem* ItemOf(const std::string& uid)
    {
        if (GetParam().type == CustomizationType::ColorScheme)
            return SchemeOf(uid);
        return BallOf(uid);
    }
    static SO_CustomizationItem* Current(const CustomizationManager& manager)
    {
        if (GetParam().type == CustomizationType::ColorScheme)
            return manager.CurrentColorScheme();
        return manager.CurrentBallColor();
    }
    static void RestoreSaved(CustomizationManager& manager)
    {
        if (GetParam().type == CustomizationType::ColorScheme)
            manager.EquipCurrentlySavedColorScheme();
        else
            manager.EquipCurrentlySavedBallColor();
    }
    static std::string Changed()
    {
        return GetParam().type == CustomizationType::ColorScheme ? "scheme changed" : "ball changed";
    }
    // Leaves out the change announcements of the other kind, so the expected order holds whether
    // or not that kind is announced along the way. Status and purchase events are kept for both
    // kinds.
    std::vector<std::string> EventsOfKind() const
    {
        std::vector<std::string> mine;
        std::string other =
            GetParam().type == CustomizationType::ColorScheme ? "ball changed" : "scheme changed";
        for (const std::string& event : events)
            if (event != other)
                mine.push_back(event);
        return mine;
    }
};

TEST_P(CustomizationManagerKinds, BuyingEquipsAndSavesOnceAndRaisesTheEventsInOrder)
{
    CustomizationManager* manager = StartManager();
    Record(*manager);
    CountWrites();
    std::string fallback = GetParam().defaultItem;
    std::string dear = GetParam().dear;
    manager->BuyItem(ItemOf(dear));
    // For sunset this reads: sunset becomes bought, classic reports itself as equipped once more
    // and the change is announced, then classic loses its equipped flag, sunset gains it and the
    // change is announced again. Listeners must therefore cope with two announcements for one
    // purchase, the first while the old item is still equipped.
    EXPECT_THAT(EventsOfKind(), ElementsAre(dear + " bought", fallback + " bought equipped", Changed(),
                                            fallback + " bought", dear + " bought equipped", Changed()));
    // Buying and equipping are saved together, in one write.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Current(*manager), ItemOf(dear));

    events.clear();
    // An item already owned is ignored altogether: no event, not even one of the other kind, and
    // no second write.
    manager->BuyItem(ItemOf(dear));
    EXPECT_THAT(events, ::testing::IsEmpty());
    EXPECT_EQ(writes, 1);
    std::string prefix = GetParam().type == CustomizationType::ColorScheme ? "ColorScheme_" : "BallColor_";
    // The closing tag right after the new entry shows that a purchase is appended behind the
    // existing ones and listed once.
    EXPECT_THAT(FileText(),
                HasSubstr("    <" + prefix + fallback + " />\n    <" + prefix + dear + " />\n  </"));
    EXPECT_THAT(FileText(), HasSubstr(">" + dear + "</Equipped"));
}

TEST_P(CustomizationManagerKinds, BuyingWithoutEquippingOnlySaves)
{
    CustomizationManager* manager = StartManager();
    CountWrites();
    // With false as second argument the purchase is saved, but the current item and its equipped
    // flag stay where they were.
    manager->BuyItem(ItemOf(GetParam().cheap), false);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Status(*ItemOf(GetParam().cheap)), std::string(GetParam().cheap) + " bought");
    EXPECT_EQ(Current(*manager), ItemOf(GetParam().defaultItem));
    EXPECT_THAT(FileText(), HasSubstr("_" + std::string(GetParam().cheap) + " />"));
}

TEST_P(CustomizationManagerKinds, APreviewAnnouncesButNeverWritesAndTheSavedItemComesBack)
{
    CustomizationManager* manager = StartManager();
    Record(*manager);
    CountWrites();
    manager->EquipItem(ItemOf(GetParam().dear), true);
    EXPECT_EQ(Current(*manager), ItemOf(GetParam().dear));
    EXPECT_THAT(EventsOfKind(), ElementsAre(Changed()));
    // A preview changes the current item only. The item's own flags stay unset, so its status is
    // the bare uid although it is the one on display.
    EXPECT_EQ(Status(*ItemOf(GetParam().dear)), GetParam().dear);
    // The saved item is found again although the preview replaced the current one, so the manager
    // must keep the two apart.
    RestoreSaved(*manager);
    EXPECT_EQ(Current(*manager), ItemOf(GetParam().defaultItem));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(FileText(), DEFAULTS);
}

TEST_P(CustomizationManagerKinds, ARealEquipClearsTheSavedItemNotThePreviewedOne)
{
    CustomizationManager* manager = StartManager();
    manager->BuyItem(ItemOf(GetParam().cheap), false);
    manager->BuyItem(ItemOf(GetParam().dear), false);
    // Three states are set up here: cheap is the saved item, the default is merely previewed on
    // top of it, and then dear is equipped for real. The flag has to be taken from cheap; clearing
    // the current item instead would leave both cheap and dear marked as equipped.
    manager->EquipItem(ItemOf(GetParam().cheap));
    manager->EquipItem(ItemOf(GetParam().defaultItem), true);
    manager->EquipItem(ItemOf(GetParam().dear));
    EXPECT_EQ(Status(*ItemOf(GetParam().cheap)), std::string(GetParam().cheap) + " bought");
    EXPECT_EQ(Status(*ItemOf(GetParam().defaultItem)), std::string(GetParam().defaultItem) + " bought");
    EXPECT_EQ(Status(*ItemOf(GetParam().dear)), std::string(GetParam().dear) + " bought equipped");
    EXPECT_THAT(FileText(), HasSubstr(">" + std::string(GetParam().dear) + "</Equipped"));
}

INSTANTIATE_TEST_SUITE_P(
    Items, CustomizationManagerKinds,
    ::testing::Values(Kind{"ColorScheme", CustomizationType::ColorScheme, "classic", "ocean", "sunset"},
                      Kind{"BallColor", CustomizationType::BallColor, "pearl", "jade", "ruby"}),
    [](const auto& entry) { return std::string(entry.param.name); });

// A null item must neither change what is equipped nor cause a write.
TEST_F(CustomizationManagerTest, NullAndOtherItemsAreIgnored)
{
    CustomizationManager* manager = StartManager();
    CountWrites();
    manager->BuyItem(nullptr);
    manager->EquipItem(nullptr);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("classic"));
    EXPECT_EQ(writes, 0);
}

struct DamagedFile
{
    const char* name;
    // A function rather than the bytes themselves, so that enciphering happens inside the running
    // test and not while the list of parameters is being built.
    std::function<Bytes()> bytes;
    const char* reason;
};

class CustomizationManagerDamaged : public CustomizationManagerTest,
                                    public ::testing::WithParamInterface<DamagedFile>
{
};

TEST_P(CustomizationManagerDamaged, IsKeptAsideAndTheDefaultsStartAnew)
{
    Bytes damaged = GetParam().bytes();
    // The damaged file has to be in place before the manager starts, since it is read at that
    // point.
    ASSERT_TRUE(FileSystem::WriteAllBytes(FilePath(), damaged));
    LogCapture log;
    CustomizationManager* manager = StartManager();
    // The copy must equal the damaged bytes exactly, while the original path already holds a fresh
    // file with the defaults.
    EXPECT_EQ(*FileSystem::ReadAllBytes(FilePath() + ".damaged"), damaged);
    EXPECT_EQ(FileText(), DEFAULTS);
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("classic"));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("The customization file can't be read (" + std::string(GetParam().reason) +
                            "); it is kept as '" + FilePath() +
                            ".damaged' and the customizations start anew."));
    // One damaged file gives one message; starting anew must not also report the elements as
    // missing.
    EXPECT_EQ(log.Entries().size(), 1u);
}

const char* UNDECIPHERABLE = "the data could not be deciphered (wrong key or damaged bytes)";

// The text has to be well-formed XML. Passing another file's name as keyOf enciphers it with that
// file's key, which makes a file that is intact but can't be read here.
Bytes Enciphered(const std::string& text, const std::string& keyOf = "customizations.dat")
{
    return *XmlEncryptor(*CipherSettings::KeyFor(keyOf)).Encrypt(*XmlDocument::Parse(text));
}

// The cases fail at different stages. The garbled text has 24 bytes, which is not a multiple of
// the 16-byte block, so its length is refused; an empty file passes that check, as 0 is a
// multiple, and fails at deciphering.
INSTANTIATE_TEST_SUITE_P(
    Files, CustomizationManagerDamaged,
    ::testing::Values(
        DamagedFile{"Garbled", [] { return ToBytes("not a cipher text at all"); },
                    "the cipher text is not a whole number of blocks"},
        DamagedFile{"OtherKey", [] { return Enciphered(DEFAULTS, "savegame.dat"); }, UNDECIPHERABLE},
        DamagedFile{"Truncated",
                    []
                    {
                        Bytes b = Enciphered(DEFAULTS);
                        // Cutting exactly one block keeps the length a multiple of 16, so the
                        // failure comes from the lost padding at the end and not from the length
                        // check.
                        b.resize(b.size() - 16);
                        return b;
                    },
                    UNDECIPHERABLE},
        DamagedFile{"OtherRoot",
                    [] {
                        // This file deciphers and parses without trouble and is refused only for
                        // its root name. Its equipped scheme, ocean, must not be taken over.
                        return Enciphered(
                            "<Settings><EquippedColorScheme>ocean</EquippedColorScheme></Settings>");
                    },
                    "its root element is not 'Root'"},
        DamagedFile{"Empty", [] { return Bytes(); }, UNDECIPHERABLE}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(CustomizationManagerTest, MissingElementsAreAddedInTheirPlaceWithTheDefaults)
{
    // Two of the four elements are absent, one before and one after those present, so the
    // additions must go to the right places and not just to the end.
    WriteFile("<Root><PurchasedColorSchemes><ColorScheme_ocean /></PurchasedColorSchemes>"
              "<EquippedBallColor>pearl</EquippedBallColor></Root>");
    LogCapture log;
    CustomizationManager* manager = StartManager();
    EXPECT_EQ(FileText(), "<Root>\n"
                          "  <EquippedColorScheme>classic</EquippedColorScheme>\n"
                          "  <PurchasedColorSchemes>\n"
                          "    <ColorScheme_ocean />\n"
                          "  </PurchasedColorSchemes>\n"
                          "  <EquippedBallColor>pearl</EquippedBallColor>\n"
                          "  <PurchasedBallColors>\n"
                          "    <BallColor_pearl />\n"
                          "  </PurchasedBallColors>\n"
                          "</Root>");
    EXPECT_TRUE(SchemeOf("ocean")->Bought());
    // Only ocean is listed as purchased, yet classic is equipped: the added default does not
    // depend on the purchases, and the existing list is not extended with it.
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("classic"));
    // Both absent elements are named in one message instead of one each.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(
        log.Entries()[0].message,
        "The customization file lacked EquippedColorScheme, PurchasedBallColors; the defaults are added.");
}

TEST_F(CustomizationManagerTest, WithoutACatalogNothingIsEquippedOrWritten)
{
    LogCapture log;
    managerObject = SceneObject::Create("Customization");
    // The object is active here, unlike the one AddManager makes, so the component starts as soon
    // as it is added, while its catalog is still unset.
    CustomizationManager* manager = managerObject->AddComponent<CustomizationManager>();
    EXPECT_EQ(manager->CurrentColorScheme(), nullptr);
    EXPECT_FALSE(FileSystem::Exists(FilePath()));
    // A preview still works without a catalog, but there is no saved scheme to return to, so the
    // restore call leaves ocean in place and adds no further message.
    manager->EquipItem(SchemeOf("ocean"), true);
    manager->EquipCurrentlySavedColorScheme();
    EXPECT_EQ(manager->CurrentColorScheme(), SchemeOf("ocean"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "The customization manager needs a shop catalog with a default colour "
              "scheme and a default ball colour; nothing is equipped.");
}

} // namespace
