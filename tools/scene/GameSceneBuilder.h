#pragma once

#include "tools/scene/SceneNode.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scenes
{

/// The game's one scene, area by area: the services, the camera, the music, the UI canvas with every menu,
/// display and screen, the dialog, the loading screen, the blocking colliders and the row templates. Each
/// area is built by its own function and wired to the game controller, which is made first so that every
/// area can bind its controls to it.
class GameSceneBuilder
{
public:
    /// The reference resolution of the canvas: the game is laid out for a tall screen.
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;

    GameSceneBuilder();

    /// The scene document.
    Engine::Json Build();
    /// Unknown component types and fields of the built scene.
    std::vector<std::string> Check() const;

private:
    // Areas
    void Services();
    void CameraAndMusic();
    void Canvas();
    void TitleDot(SceneNode& menus);
    void MainMenu(SceneNode& menus);
    void OptionsMenu(SceneNode& menus);
    void ShopMenu(SceneNode& menus);
    /// The colour-scheme and ball-colour shops in their panels: each a selection list of the catalog's
    /// items of its kind; their row template comes with the other templates (ShopEntryTemplate).
    void Shops(SceneNode& schemeShop, SceneNode& ballShop);
    void CreditsMenu(SceneNode& menus);
    void LanguageMenu(SceneNode& menus);
    void PartMenu(SceneNode& menus);
    void LevelMenu(SceneNode& menus);
    void Displays(SceneNode& canvas);
    void GameScreen(SceneNode& canvas);
    /// The first level's tutorial: its steps and texts, the glow laid over tiles and its line of text on
    /// the game screen.
    void Tutorial(SceneNode& screen);
    void EndScreens(SceneNode& canvas);
    void Dialog(SceneNode& canvas);
    void LoadingScreen();
    void BlockingColliders();
    void RowTemplates();
    /// The cursor the game controller lays on the board while a gamepad is connected.
    void GamepadCursorTemplate();
    /// The row of the shops: the item's name and its status (equipped, bought or price).
    void ShopEntryTemplate();

    // Pieces
    SceneNode& Root(const std::string& name, bool rect = false);
    /// A fading panel; with a backdrop it also gets a full picture in the background colour.
    SceneNode& Panel(SceneNode& parent, const std::string& name, bool backdrop = false, bool active = true);
    /// A menu panel of menus under its localized heading.
    SceneNode& Menu(SceneNode& menus, const std::string& name, const std::string& headingKey, bool active);
    /// A label showing text (a localization key with localized).
    SceneNode& Label(SceneNode& parent, const std::string& name, const std::string& text,
                     const Engine::Vector2& position, const Engine::Vector2& size, float fontSize,
                     bool localized = true);
    /// A rounded button with a localized label calling method of target when clicked.
    SceneNode& Button(SceneNode& parent, const std::string& name, const std::string& textKey,
                      const Engine::Vector2& position, const Engine::Vector2& size, long long target,
                      const std::string& method);
    /// A back button at the bottom of panel, also pressed by Escape.
    SceneNode& BackButton(SceneNode& panel, long long target, const std::string& method);
    /// A selection list filling the middle of menu whose selection calls method of target; its rows go under
    /// the child "Items". Returns the list's node.
    SceneNode& List(SceneNode& menu, long long target, const std::string& method);
    /// A row of a selection list with a label (localized unless localized is false); returns the label's id.
    long long ListRow(SceneNode& list, const std::string& name, const std::string& text,
                      bool localized = true, SceneNode** row = nullptr);
    /// A row template for the part and level lists: its title, lock and trophy.
    SceneNode& EntryRow(SceneNode& parent, const std::string& name, const std::string& type);
    /// The group of an icon (none without icon) and an animated number at position.
    SceneNode& CounterGroup(SceneNode& parent, const std::string& name, const char* icon,
                            const Engine::Vector2& position);

    long long m_nextId = 1;
    std::vector<std::unique_ptr<SceneNode>> m_roots;
    SceneNode* m_controllerNode = nullptr;
    long long m_controller = 0;
    long long m_camera = 0;
    long long m_titleDot = 0;
    SceneNode* m_templates = nullptr;
    SceneNode* m_languageMenu = nullptr;
    long long m_languageMenuId = 0;
    /// The shops' panels and components, given their row template last.
    std::vector<std::pair<SceneNode*, long long>> m_shops;
    /// The animated number of each counter group, by the group's name.
    std::map<std::string, long long> m_counters;
};

} // namespace Scenes
