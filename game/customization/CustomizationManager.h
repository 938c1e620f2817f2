#pragma once

#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/xml/XmlDocument.h"
#include "framework/core/singletons/XSingletonBehaviour.h"
#include "game/customization/CustomizationType.h"
#include "game/persistence/XmlEncryptor.h"

#include <optional>
#include <string_view>

class SO_BallColor;
class SO_ColorScheme;
class SO_CustomizationItem;
class SO_ShopCatalog;

/// Keeps the equipped colour scheme and ball colour, the bought and equipped flags of the catalog's items,
/// and the enciphered file "customizations.dat" that records what was bought and what is equipped. Items are
/// equipped for real (saved) or as a preview while a shop is browsed; every change is announced.
class CustomizationManager : public Zemu::XSingletonBehaviour<CustomizationManager>
{
public:
    // The customization document's names
    static constexpr std::string_view EQUIPPED_COLOR_SCHEME_SAVENAME = "EquippedColorScheme";
    static constexpr std::string_view PURCHASED_COLOR_SCHEME_PARENT_SAVENAME = "PurchasedColorSchemes";
    static constexpr std::string_view PURCHASED_COLOR_SCHEME_PREFIX = "ColorScheme_";
    static constexpr std::string_view EQUIPPED_BALLCOLOR_SAVENAME = "EquippedBallColor";
    static constexpr std::string_view PURCHASED_BALLCOLORS_SAVENAME = "PurchasedBallColors";
    static constexpr std::string_view PURCHASED_BALLCOLORS_PREFIX = "BallColor_";
    /// The entry of "CipherSettings" holding the file's key.
    static constexpr std::string_view CUSTOMIZATION_ENCRYPTION_KEY = "customizations.dat";

    static void Describe(Engine::TypeBuilder<CustomizationManager>& type);

    int SingletonInitPriority() const override { return 10; }
    /// Reads "customizations.dat", or writes a new one holding the catalog's defaults.
    void SingletonInit() override;

    /// The equipped or previewed colour scheme; null without a catalog.
    SO_ColorScheme* CurrentColorScheme() const { return m_currentColorScheme.Get(); }
    /// The equipped or previewed ball colour; null without a catalog.
    SO_BallColor* CurrentBallColor() const { return m_currentBallColor.Get(); }

    // Buying and equipping
    /// Buys a colour scheme or a ball colour not bought yet and equips it for real, or only saves without
    /// autoEquip. Spends no jewels; other items and null are ignored.
    void BuyItem(SO_CustomizationItem* item, bool autoEquip = true);
    /// Makes a colour scheme or a ball colour current: for real (flags and file follow) or as a preview
    /// (nothing saved). Null is ignored.
    void EquipItem(SO_CustomizationItem* item, bool preview = false);
    /// The scheme the file names (the catalog default for an unknown one) becomes current, ending a preview.
    void EquipCurrentlySavedColorScheme();
    /// The ball colour the file names (the catalog default for an unknown one) becomes current.
    void EquipCurrentlySavedBallColor();

    // Events
    /// A bought scheme read from the file at start-up.
    Engine::Event<SO_ColorScheme*> colorSchemeBought;
    Engine::Event<> equippedColorSchemeChanged;
    /// A bought ball colour read from the file at start-up.
    Engine::Event<SO_BallColor*> ballColorBought;
    Engine::Event<> equippedBallColorChanged;

private:
    /// The document of the file, completed, or a new one with the defaults written at once.
    void LoadDocument();
    /// The file's document, or none (kept aside as damaged when it exists but can't be read).
    std::optional<Engine::XmlDocument> ReadFile(const std::string& path) const;
    /// A new document holding the catalog's defaults.
    Engine::XmlDocument NewDocument() const;
    /// Adds the elements the document lacks, with the defaults; true when it added any.
    bool CompleteDocument();
    /// Enciphers the document and replaces the file with it.
    void Save();

    // One kind of item: colour schemes or ball colours
    std::vector<SO_CustomizationItem*> ItemsOf(CustomizationType type) const;
    SO_CustomizationItem* DefaultOf(CustomizationType type) const;
    SO_CustomizationItem* CurrentOf(CustomizationType type) const;
    void SetCurrent(CustomizationType type, SO_CustomizationItem* item);
    /// Marks the purchases the document lists as bought, each with its bought event.
    void ReadPurchases(CustomizationType type);
    void EquipSaved(CustomizationType type);
    void Buy(CustomizationType type, SO_CustomizationItem* item, bool autoEquip);
    void Equip(CustomizationType type, SO_CustomizationItem* item, bool preview);
    /// Raises the change event of type; a scheme change first rebuilds the colour animators.
    void AnnounceChange(CustomizationType type);

    Engine::Ref<SO_ShopCatalog> m_shopCatalog;
    std::optional<XmlEncryptor> m_encryptor;
    std::optional<Engine::XmlDocument> m_customizationsDoc;
    Engine::Ref<SO_ColorScheme> m_currentColorScheme;
    Engine::Ref<SO_BallColor> m_currentBallColor;
};
