/*
 * Loads an enciphered XML document at start-up, applies it to the catalog's items and writes it
 * back after a real purchase or equip. SingletonInit prepares the cipher, then LoadDocument
 * obtains a complete document and, for each kind, marks the purchases and equips the saved item.
 * Later calls enter through BuyItem and EquipItem, which sort the item by its class and pass it to
 * Buy and Equip. The document records what is really equipped, while the two current references
 * may hold a preview; EquipSaved brings them back in line. AnnounceChange runs after the reference
 * is set, because its listeners read it.
 */
#include "game/customization/CustomizationManager.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/reflection/FieldCodec.h"
#include "game/customization/ColorSchemeAnimator.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"
#include "game/customization/SO_ShopCatalog.h"
#include "game/persistence/CipherSettings.h"
#include "game/persistence/PathManager.h"

#include <algorithm>
#include <array>

namespace
{

/// What one kind of item is called in the customization document.
struct SaveNames
{
    std::string_view equipped;
    std::string_view purchased;
    std::string_view prefix;
};

using Manager = CustomizationManager;

constexpr SaveNames COLOR_SCHEME_NAMES{Manager::EQUIPPED_COLOR_SCHEME_SAVENAME,
                                       Manager::PURCHASED_COLOR_SCHEME_PARENT_SAVENAME,
                                       Manager::PURCHASED_COLOR_SCHEME_PREFIX};
constexpr SaveNames BALL_COLOR_NAMES{Manager::EQUIPPED_BALLCOLOR_SAVENAME,
                                     Manager::PURCHASED_BALLCOLORS_SAVENAME,
                                     Manager::PURCHASED_BALLCOLORS_PREFIX};
/// The two kinds in the order of their elements in the document.
constexpr std::array<CustomizationType, 2> KINDS{CustomizationType::ColorScheme,
                                                 CustomizationType::BallColor};

const SaveNames& NamesOf(CustomizationType type)
{
    return type == CustomizationType::ColorScheme ? COLOR_SCHEME_NAMES : BALL_COLOR_NAMES;
}

// The class of the item decides its kind, which makes the static casts in SetCurrent and
// ReadPurchases valid. Null fails both casts and gives None, so BuyItem and EquipItem ignore it.
CustomizationType TypeOf(const SO_CustomizationItem* item)
{
    if (dynamic_cast<const SO_ColorScheme*>(item))
        return CustomizationType::ColorScheme;
    if (dynamic_cast<const SO_BallColor*>(item))
        return CustomizationType::BallColor;
    return CustomizationType::None;
}

std::string PurchaseName(CustomizationType type, const SO_CustomizationItem& item)
{
    return std::string(NamesOf(type).prefix) + item.UID();
}

} // namespace

void CustomizationManager::Describe(Engine::TypeBuilder<CustomizationManager>& type)
{
    type.Base<Zemu::XSingletonBehaviour<CustomizationManager>>().Field("_shopCatalog",
                                                                       &CustomizationManager::m_shopCatalog);
}

void CustomizationManager::SingletonInit()
{
    // The encryptor must exist before LoadDocument runs. Without a key the game still works on a
    // document in memory, but Save writes nothing.
    Engine::Result<Engine::Bytes> key = CipherSettings::KeyFor(std::string(CUSTOMIZATION_ENCRYPTION_KEY));
    if (key)
        m_encryptor.emplace(std::move(key).Value());
    else
        Engine::Log::Error("The customization file can't be read or written without its key: " + key.Error());
    LoadDocument();
}

// Loading and saving

void CustomizationManager::LoadDocument()
{
    if (!DefaultOf(CustomizationType::ColorScheme) || !DefaultOf(CustomizationType::BallColor))
    {
        Engine::Log::Error("The customization manager needs a shop catalog with a default colour scheme and "
                           "a default ball colour; nothing is equipped.");
        return;
    }
    // The defaults become current before the document is looked at, because NewDocument takes the
    // equipped ids from the current items and would dereference null otherwise.
    SetCurrent(CustomizationType::ColorScheme, DefaultOf(CustomizationType::ColorScheme));
    SetCurrent(CustomizationType::BallColor, DefaultOf(CustomizationType::BallColor));
    std::string path = PathManager::GetCustomizationsFilePath();
    // Without an encryptor an existing file is neither read nor replaced, since Save returns early
    // too.
    if (m_encryptor && Engine::FileSystem::Exists(path))
        m_customizationsDoc = ReadFile(path);
    if (!m_customizationsDoc)
    {
        m_customizationsDoc = NewDocument();
        Save();
    }
    else if (CompleteDocument())
        Save();
    // By now the document has an equipped and a purchased element for both kinds, which
    // ReadPurchases and Buy rely on when they look them up without a check.
    for (CustomizationType type : KINDS)
    {
        ReadPurchases(type);
        EquipSaved(type);
    }
}

std::optional<Engine::XmlDocument> CustomizationManager::ReadFile(const std::string& path) const
{
    Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(path);
    // Needs m_encryptor to be set, which LoadDocument checks. A failed read, a failed deciphering
    // and a wrong root all end up in the same result, so one path below sets the file aside and
    // logs the reason.
    Engine::Result<Engine::XmlDocument> document =
        bytes ? m_encryptor->Decrypt(*bytes) : Engine::Result<Engine::XmlDocument>::Failure(bytes.Error());
    if (document && document->Root().Name() != "Root")
        document = Engine::Result<Engine::XmlDocument>::Failure("its root element is not 'Root'");
    if (document)
        return std::move(document).Value();
    Engine::Status kept = Engine::FileSystem::KeepAsDamaged(path);
    Engine::Log::Error("The customization file can't be read (" + document.Error() + "); " +
                       (kept ? "it is kept as '" + path + ".damaged'" : kept.Error()) +
                       " and the customizations start anew.");
    return std::nullopt;
}

Engine::XmlDocument CustomizationManager::NewDocument() const
{
    Engine::XmlDocument document;
    Engine::XmlElement root = document.SetRoot("Root");
    for (CustomizationType type : KINDS)
    {
        root.AddElement(NamesOf(type).equipped, CurrentOf(type)->UID());
        // The default item counts as purchased from the start, so the equipped item of a new
        // document is also a bought one.
        root.AddElement(NamesOf(type).purchased).AddElement(PurchaseName(type, *DefaultOf(type)));
    }
    return document;
}

bool CustomizationManager::CompleteDocument()
{
    Engine::XmlElement root = m_customizationsDoc->Root();
    Engine::XmlElement previous;
    std::string added;
    for (CustomizationType type : KINDS)
    {
        const SaveNames& names = NamesOf(type);
        Engine::XmlElement equipped = root.Element(names.equipped);
        if (!equipped)
        {
            // Inserting after the element before it keeps the order of KINDS. A document with only
            // the two scheme elements gets EquippedBallColor after PurchasedColorSchemes and then
            // PurchasedBallColors, and the warning names both as "EquippedBallColor,
            // PurchasedBallColors".
            equipped = root.InsertElementAfter(previous, names.equipped, DefaultOf(type)->UID());
            added += (added.empty() ? "" : ", ") + std::string(names.equipped);
        }
        Engine::XmlElement purchased = root.Element(names.purchased);
        if (!purchased)
        {
            purchased = root.InsertElementAfter(equipped, names.purchased);
            purchased.AddElement(PurchaseName(type, *DefaultOf(type)));
            added += (added.empty() ? "" : ", ") + std::string(names.purchased);
        }
        previous = purchased;
    }
    if (!added.empty())
        Engine::Log::Warning("The customization file lacked " + added + "; the defaults are added.");
    return !added.empty();
}

void CustomizationManager::Save()
{
    if (!m_encryptor || !m_customizationsDoc)
        return;
    // The whole document is written each time, so a change whose write failed stays in memory and
    // goes out with the next Save that succeeds.
    Engine::Result<Engine::Bytes> cipher = m_encryptor->Encrypt(*m_customizationsDoc);
    Engine::Status written =
        cipher ? Engine::FileSystem::WriteAllBytes(PathManager::GetCustomizationsFilePath(), *cipher)
               : Engine::Status::Failure(cipher.Error());
    if (!written)
        Engine::Log::Error("The customization file can't be written: " + written.Error());
}

// One kind of item

std::vector<SO_CustomizationItem*> CustomizationManager::ItemsOf(CustomizationType type) const
{
    if (!m_shopCatalog)
        return {};
    return m_shopCatalog->GetItemsOfType(type).value_or(std::vector<SO_CustomizationItem*>());
}

SO_CustomizationItem* CustomizationManager::DefaultOf(CustomizationType type) const
{
    if (!m_shopCatalog)
        return nullptr;
    if (type == CustomizationType::ColorScheme)
        return m_shopCatalog->DefaultColorScheme();
    return m_shopCatalog->DefaultBallColor();
}

SO_CustomizationItem* CustomizationManager::CurrentOf(CustomizationType type) const
{
    if (type == CustomizationType::ColorScheme)
        return CurrentColorScheme();
    return CurrentBallColor();
}

void CustomizationManager::SetCurrent(CustomizationType type, SO_CustomizationItem* item)
{
    if (type == CustomizationType::ColorScheme)
        m_currentColorScheme = static_cast<SO_ColorScheme*>(item);
    else
        m_currentBallColor = static_cast<SO_BallColor*>(item);
}

void CustomizationManager::ReadPurchases(CustomizationType type)
{
    std::vector<SO_CustomizationItem*> items = ItemsOf(type);
    for (const Engine::XmlElement& purchase :
         m_customizationsDoc->Root().Element(NamesOf(type).purchased).Elements())
    {
        std::string markup = purchase.ToString();
        // The id is searched for within the element's markup: for <BallColor_red /> the item with
        // id "red" matches. This depends on no id being part of another; with "red" and "red2" in
        // the catalog, a purchase of "red2" could be credited to "red".
        auto found = std::ranges::find_if(items, [&markup](const SO_CustomizationItem* item)
                                          { return markup.find(item->UID()) != std::string::npos; });
        // A purchase of an item the catalog doesn't list is skipped but stays in the document, so
        // it counts again once the item is back.
        if (found == items.end())
            continue;
        (*found)->SetAsBought();
        if (type == CustomizationType::ColorScheme)
            colorSchemeBought.Invoke(static_cast<SO_ColorScheme*>(*found));
        else
            ballColorBought.Invoke(static_cast<SO_BallColor*>(*found));
    }
}

// Sets the current item from the document and flags it as equipped, falling back to the default
// when there is no document or its id matches no item. The document is not changed by the
// fallback. The flag of a previewed item needs no clearing, because a preview never sets it.
void CustomizationManager::EquipSaved(CustomizationType type)
{
    SO_CustomizationItem* saved = DefaultOf(type);
    if (!saved)
        return;
    Engine::XmlElement equipped = m_customizationsDoc
                                      ? m_customizationsDoc->Root().Element(NamesOf(type).equipped)
                                      : Engine::XmlElement();
    if (equipped)
    {
        std::vector<SO_CustomizationItem*> items = ItemsOf(type);
        std::string uid = equipped.Value();
        auto found = std::ranges::find_if(items, [&uid](const SO_CustomizationItem* item)
                                          { return item->UID() == uid; });
        if (found != items.end())
            saved = *found;
    }
    SetCurrent(type, saved);
    saved->SetAsEquipped();
    AnnounceChange(type);
}

void CustomizationManager::Buy(CustomizationType type, SO_CustomizationItem* item, bool autoEquip)
{
    // An item already bought is left alone entirely: it is not equipped either, even with
    // autoEquip.
    if (item->Bought())
        return;
    item->SetAsBought();
    if (m_customizationsDoc)
        m_customizationsDoc->Root().Element(NamesOf(type).purchased).AddElement(PurchaseName(type, *item));
    // Equip saves the document itself, purchase included, so one write covers both changes.
    if (autoEquip)
        Equip(type, item, false);
    else
        Save();
}

void CustomizationManager::Equip(CustomizationType type, SO_CustomizationItem* item, bool preview)
{
    // A preview changes the current reference and tells the listeners; flags, document and file
    // keep the saved item, which is how EquipSaved can find it again.
    if (preview)
    {
        SetCurrent(type, item);
        AnnounceChange(type);
        return;
    }
    // The current item may be a preview, so the saved one is made current first; otherwise the
    // flag would be cleared on the wrong item. Listeners therefore hear two changes, one for the
    // saved item and one for the new. Clearing before setting also leaves the flag on when the
    // item is the saved one already.
    EquipSaved(type);
    if (SO_CustomizationItem* saved = CurrentOf(type))
        saved->SetAsNotEquipped();
    if (m_customizationsDoc)
        m_customizationsDoc->Root().Element(NamesOf(type).equipped).SetValue(item->UID());
    SetCurrent(type, item);
    item->SetAsEquipped();
    Save();
    AnnounceChange(type);
}

void CustomizationManager::AnnounceChange(CustomizationType type)
{
    if (type != CustomizationType::ColorScheme)
    {
        equippedBallColorChanged.Invoke();
        return;
    }
    // The animators belong to the previous scheme and must be replaced before the event, since
    // coloured components read their colours from the animator list afterwards.
    // CreateAnimatorsForCurrentColorScheme adds to the list without emptying it, so destroying
    // comes first.
    ColorSchemeAnimator::DestroyAllAnimators();
    ColorSchemeAnimator::CreateAnimatorsForCurrentColorScheme();
    equippedColorSchemeChanged.Invoke();
}

// Buying and equipping

void CustomizationManager::BuyItem(SO_CustomizationItem* item, bool autoEquip)
{
    if (CustomizationType type = TypeOf(item); type != CustomizationType::None)
        Buy(type, item, autoEquip);
}

void CustomizationManager::EquipItem(SO_CustomizationItem* item, bool preview)
{
    if (CustomizationType type = TypeOf(item); type != CustomizationType::None)
        Equip(type, item, preview);
}

void CustomizationManager::EquipCurrentlySavedColorScheme()
{
    EquipSaved(CustomizationType::ColorScheme);
}

void CustomizationManager::EquipCurrentlySavedBallColor()
{
    EquipSaved(CustomizationType::BallColor);
}
