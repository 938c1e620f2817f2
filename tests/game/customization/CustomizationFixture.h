#pragma once

// GameFixture with a small shop catalog packed as data assets, a customization manager started on it, and
// helpers that read, write and count writes of "customizations.dat".
//   schemes, in catalog order: classic (free, the default), sunset (30; its grid cycles three colours every
//   2 s), ocean (10); ball colours: pearl (free, the default), ruby (30), jade (10).

#include "engine/core/SceneObject.h"
#include "engine/crypto/Bytes.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"
#include "game/customization/SO_ShopCatalog.h"
#include "game/persistence/CipherSettings.h"
#include "game/persistence/PathManager.h"
#include "game/persistence/XmlEncryptor.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"
#include "support/TempAssetFolder.h"

#include <string>

namespace Support
{

class CustomizationFixture : public GameFixture
{
protected:
    static constexpr Engine::Color GRID_0{1, 0, 0, 1};
    static constexpr Engine::Color GRID_1{0, 1, 0, 1};
    static constexpr Engine::Color GRID_2{0, 0, 1, 1};
    static constexpr Engine::Color CLASSIC_MAIN{0.2f, 0.4f, 0.6f, 1};
    static constexpr Engine::Color CLASSIC_GRID{0.5f, 0.5f, 0.5f, 1};
    static constexpr Engine::Color OCEAN_MAIN{0, 0.3f, 0.9f, 1};

    CustomizationFixture()
    {
        Scheme("classic", 0,
               R"("_uiMainElement": {"_mode": 0, "_items": [[0.2, 0.4, 0.6, 1]]},
                  "_grid": {"_mode": 0, "_items": [[0.5, 0.5, 0.5, 1]]})");
        Scheme("sunset", 30,
               R"("_uiMainElement": {"_mode": 0, "_items": [[1, 0.5, 0, 1]]},
                  "_grid": {"_mode": 1, "_items": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]]},
                  "_gridInterpolationDuration": 2)");
        Scheme("ocean", 10, R"("_uiMainElement": {"_mode": 0, "_items": [[0, 0.3, 0.9, 1]]})");
        Ball("pearl", 0, "[1, 1, 1, 1]");
        Ball("ruby", 30, "[0.8, 0, 0.1, 1]");
        Ball("jade", 10, "[0, 0.6, 0.3, 1]");
        Catalog({"classic", "sunset", "ocean"}, {"pearl", "ruby", "jade"});
    }
    ~CustomizationFixture() override { Engine::FileSystem::SetBeforeReplaceHook(nullptr); }

    // The catalog
    /// Packs the scheme uid with its price and the stored fields given as JSON members.
    void Scheme(const std::string& uid, int price, const std::string& fields = {})
    {
        Item("SO_ColorScheme", "Schemes/" + uid, uid, price, fields);
    }
    void Ball(const std::string& uid, int price, const std::string& color)
    {
        Item("SO_BallColor", "Balls/" + uid, uid, price, "\"_color\": " + color);
    }
    /// Packs the catalog of those schemes and balls, the first of each being the default.
    void Catalog(const std::vector<std::string>& schemes, const std::vector<std::string>& balls)
    {
        auto list =
            [](const std::vector<std::string>& uids, const std::string& folder, const std::string& kind)
        {
            std::string text;
            for (const std::string& uid : uids)
                text += (text.empty() ? "" : ", ") + Reference(folder + uid, kind);
            return "[" + text + "]";
        };
        assets.AddResource(
            "Shop/Catalog.asset",
            R"({"type": "SO_ShopCatalog", "fields": {"_defaultColorScheme": )" +
                Reference("Shop/Schemes/" + schemes.front(), "SO_ColorScheme") + R"(, "_allColorSchemes": )" +
                list(schemes, "Shop/Schemes/", "SO_ColorScheme") + R"(, "_defaultBallColor": )" +
                Reference("Shop/Balls/" + balls.front(), "SO_BallColor") + R"(, "_allBallColors": )" +
                list(balls, "Shop/Balls/", "SO_BallColor") + "}}");
    }
    SO_ShopCatalog* LoadCatalog() { return Engine::Resources::Load<SO_ShopCatalog>("Shop/Catalog"); }
    SO_ColorScheme* SchemeOf(const std::string& uid)
    {
        return Engine::Resources::Load<SO_ColorScheme>("Shop/Schemes/" + uid);
    }
    SO_BallColor* BallOf(const std::string& uid)
    {
        return Engine::Resources::Load<SO_BallColor>("Shop/Balls/" + uid);
    }

    // The manager
    /// A manager on an inactive object, its catalog set: activating the object starts it.
    CustomizationManager* AddManager()
    {
        managerObject = Engine::SceneObject::Create("Customization");
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<CustomizationManager>();
        StoredFields::SetField(manager, "_shopCatalog", Engine::Ref<SO_ShopCatalog>(LoadCatalog()));
        return manager;
    }
    CustomizationManager* StartManager()
    {
        CustomizationManager* manager = AddManager();
        managerObject->SetActive(true);
        return manager;
    }

    // The file
    static std::string FilePath() { return PathManager::GetCustomizationsFilePath(); }
    static XmlEncryptor Encryptor() { return XmlEncryptor(*CipherSettings::KeyFor("customizations.dat")); }
    /// The deciphered text of the file.
    static std::string FileText()
    {
        Engine::Result<Engine::XmlDocument> document =
            Encryptor().Decrypt(*Engine::FileSystem::ReadAllBytes(FilePath()));
        EXPECT_TRUE(document) << document.Error();
        return document ? document->ToString() : std::string();
    }
    /// Enciphers text into the file.
    static void WriteFile(const std::string& text)
    {
        Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(text);
        ASSERT_TRUE(document) << document.Error();
        ASSERT_TRUE(Engine::FileSystem::WriteAllBytes(FilePath(), *Encryptor().Encrypt(*document)));
    }
    /// Counts every later write of the file into writes.
    void CountWrites()
    {
        Engine::FileSystem::SetBeforeReplaceHook(
            [this](const std::string& replaced)
            {
                writes += replaced == FilePath() ? 1 : 0;
                return true;
            });
    }

    TempAssetFolder assets;
    Engine::SceneObject* managerObject = nullptr;
    int writes = 0;

private:
    static std::string Reference(const std::string& path, const std::string& kind)
    {
        return R"({"resource": ")" + path + R"(", "kind": ")" + kind + R"("})";
    }
    void Item(const std::string& type, const std::string& path, const std::string& uid, int price,
              const std::string& fields)
    {
        assets.AddResource("Shop/" + path + ".asset", R"({"type": ")" + type + R"(", "fields": {"_uid": ")" +
                                                          uid + R"(", "_name": ")" + uid +
                                                          R"(", "_price": )" + std::to_string(price) +
                                                          (fields.empty() ? "" : ", " + fields) + "}}");
    }
};

} // namespace Support
