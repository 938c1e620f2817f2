/*
 * Builds the game's main scene as a tree of nodes and writes it out as one JSON document.
 * Components refer to each other by number: adding one gives its id, and that id is then set into
 * the fields of others, above all those of the game controller. Build calls the area methods in a
 * fixed order, because later ones use ids and nodes that earlier ones left in members. The area
 * methods put together menus, screens and templates from a few shared pieces, such as panels,
 * labels, buttons and lists, which keep size, colour and behaviour alike.
 */
#include "tools/scene/GameSceneBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/VectorSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/localization/Loca.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "game/board/PlayerBall.h"
#include "game/board/TileReplacementCollidersManager.h"
#include "game/customization/AnimateTitleDotColor.h"
#include "game/customization/BallColorShop.h"
#include "game/customization/ColorSchemeShop.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationShopEntry.h"
#include "game/customization/SO_ShopCatalog.h"
#include "game/effects/RippleImageEffect.h"
#include "game/flow/AdsManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MoveCounter.h"
#include "game/input/GamepadConnectionManager.h"
#include "game/input/GamepadCursor.h"
#include "game/menus/CanvasAspectMatcher.h"
#include "game/menus/Credits.h"
#include "game/menus/EndScreen.h"
#include "game/menus/LanguageEntry.h"
#include "game/menus/LanguageMenu.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PartEntry.h"
#include "game/menus/Popup.h"
#include "game/menus/ShopMenu.h"
#include "game/persistence/SettingsManager.h"
#include "game/sound/SoundHolder.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStep.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/InputControlledUIButton.h"
#include "game/ui/ScrollList.h"
#include "tools/levels/LevelTemplateWriter.h"

namespace Scenes
{

namespace
{

using Engine::Vector2;

// The scene's palette, with channels from 0 to 1. The panel colour is the one that lets a little
// of what lies behind it show through, with an alpha of 0.96.
const Engine::Color BACKGROUND{0.11f, 0.13f, 0.20f, 1};
const Engine::Color PANEL{0.17f, 0.20f, 0.30f, 0.96f};
const Engine::Color BUTTON{0.27f, 0.52f, 0.86f, 1};
const Engine::Color ROW{0.22f, 0.26f, 0.38f, 1};
const Engine::Color TEXT{0.95f, 0.96f, 1.0f, 1};
const Engine::Color ACCENT{1.0f, 0.80f, 0.25f, 1};

// Shared by the rows, the row templates and the selection area of the lists, which must agree for
// the selected row to fill that area. Together with the spacing, one row starts 190 below the one
// before.
constexpr float ROW_HEIGHT = 160;
constexpr float ROW_SPACING = 30;
// The key code that the back buttons and the main menu's quit button listen for.
constexpr int ESCAPE = 27;
/// Above a tile's pipes and marks, below the loose bodies and the ball.
constexpr int ORDER_GLOW = 6;
/// Above everything on the board.
constexpr int ORDER_CURSOR = 20;

// Writes a reference to a sprite resource, not the picture itself. The type name goes with the
// path, as it does in Sound.
Engine::Json Sprite(const char* path)
{
    return Resource(path, "Engine.Sprite");
}

// Takes the clip's name without its folder: "TileRotate" becomes "Sounds/TileRotate".
Engine::Json Sound(const std::string& name)
{
    return Resource("Sounds/" + name, "Engine.AudioClip");
}

// Wraps a localization key as the nested object that a component's text field holds. The words
// themselves don't enter the scene.
Engine::Json Text(const std::string& key)
{
    return {{"_key", key}};
}

/// Animation-controller parameters: a trigger of each name.
Engine::Json Triggers(std::initializer_list<const char*> names)
{
    Engine::Json parameters = Engine::Json::array();
    // Enum values are stored in the document as plain numbers.
    for (const char* name : names)
        parameters.push_back(
            {{"name", name}, {"type", static_cast<int>(Engine::AnimatorParameterType::Trigger)}});
    return parameters;
}

/// Adds offset to every id and reference of a written object, so that it can join another document.
void Renumber(Engine::Json& value, long long offset)
{
    // Works in place and goes down through objects and arrays. With an offset of 500, a component
    // with id 3 becomes 503 and a reference to 3 becomes 503 as well, so links inside the object
    // survive.
    if (value.is_object())
    {
        for (auto& [key, inner] : value.items())
        {
            // Only whole numbers under these two names are changed, at any depth. A value of
            // another type under the same name is searched instead, so its inner ids are still
            // found.
            if ((key == "id" || key == "ref") && inner.is_number_integer())
                inner = inner.get<long long>() + offset;
            else
                Renumber(inner, offset);
        }
    }
    else if (value.is_array())
        for (Engine::Json& inner : value)
            Renumber(inner, offset);
}

// Looks at ids and not at references, and gives 0 for an object that holds none. RowTemplates uses
// it to move the id counter past the ids of an inserted object.
long long LargestId(const Engine::Json& value)
{
    long long largest = 0;
    if (value.is_object())
        for (const auto& [key, inner] : value.items())
            largest = std::max(largest, key == "id" && inner.is_number_integer() ? inner.get<long long>()
                                                                                 : LargestId(inner));
    else if (value.is_array())
        for (const Engine::Json& inner : value)
            largest = std::max(largest, LargestId(inner));
    return largest;
}

/// The id of the first component of type in a written object.
long long FindComponent(const Engine::Json& object, const std::string& type)
{
    // An object's own components are searched before its children, and each child is searched
    // fully before the next. The result is -1 when nothing fits, so 0 still counts as a found id.
    for (const Engine::Json& component : object["components"])
        if (component["type"] == type)
            return component["id"].get<long long>();
    for (const Engine::Json& child : object["children"])
        if (long long found = FindComponent(child, type); found >= 0)
            return found;
    return -1;
}

/// The languages the localization folder holds, in the language menu's order.
Engine::Json OfferedLanguages()
{
    using Zemu::Localization::Language;
    // The order of this list is the order in the document, and each language is stored as its enum
    // number.
    Engine::Json languages = Engine::Json::array();
    for (Language language : {Language::English, Language::German, Language::French, Language::Italian,
                              Language::Spanish, Language::Dutch})
        languages.push_back(static_cast<int>(language));
    return languages;
}

} // namespace

GameSceneBuilder::GameSceneBuilder() = default;

// The order of these calls matters. Services creates the controller that the other areas set
// fields on, CameraAndMusic the camera that the canvas refers to, and Canvas the language menu and
// shops that still lack their templates. RowTemplates makes the node that the last two methods add
// to. Nothing is written until all have run, because later methods still change earlier nodes. The
// roots are not cleared, so a second call would add everything again.
Engine::Json GameSceneBuilder::Build()
{
    Services();
    CameraAndMusic();
    Canvas();
    LoadingScreen();
    BlockingColliders();
    RowTemplates();
    GamepadCursorTemplate();
    ShopEntryTemplate();
    Engine::Json objects = Engine::Json::array();
    for (const std::unique_ptr<SceneNode>& root : m_roots)
        objects.push_back(root->Write());
    return {{"objects", objects}};
}

// Looks at the nodes made so far, so it tells something only after Build; before that there are no
// roots and the list is empty.
std::vector<std::string> GameSceneBuilder::Check() const
{
    std::vector<std::string> problems;
    for (const std::unique_ptr<SceneNode>& root : m_roots)
    {
        std::vector<std::string> inner = root->Check();
        problems.insert(problems.end(), inner.begin(), inner.end());
    }
    return problems;
}

// Areas

void GameSceneBuilder::Services()
{
    // Each service gets a child node of its own under one root, which carries the singleton
    // activator.
    SceneNode& services = Root("Services");
    services.Add<Zemu::XSingletonActivator>({{"_printDebug", false}});
    services.Child("RoutineRunner").Add<Zemu::RoutineRunner>();
    services.Child("Loca").Add<Zemu::Localization::Loca>();
    services.Child("Settings").Add<SettingsManager>();
    services.Child("Customization")
        .Add<CustomizationManager>({{"_shopCatalog", Resource("Shop/Catalog", "SO_ShopCatalog")}});
    services.Child("Ads").Add<AdsManager>({{"_privacyDialog", true}});
    services.Child("Sound").Add<SoundManager>(
        {{"_mixer", Resource("Audio/SoundEffects", "Engine.AudioMixerGroup")},
         {"_audioSourceStartAmount", 8}});
    services.Child("Gamepad").Add<Brindlet::Input::GamepadConnectionManager>();
    // The controller's node and component id are kept in members, because nearly every area below
    // hands its parts to the controller by setting a field here.
    m_controllerNode = &services.Child("GameController");
    m_controller = m_controllerNode->Add<GameController>({{"_maxLives", 5}});
    SceneNode& select = m_controllerNode->Child("MenuSelectSound");
    long long selectSound = select.Add<SoundHolder>({{"_clip", Sound("ButtonClick")}});
    long long tileSound =
        m_controllerNode->Child("TileRotationSound").Add<SoundHolder>({{"_clip", Sound("TileRotate")}});
    // These fields can be set only now, since the sound holders sit on children of the
    // controller's node and their ids didn't exist when the controller was added.
    m_controllerNode->Set(m_controller, "_menuSelectSound", Ref(selectSound));
    m_controllerNode->Set(m_controller, "TileRotationSound", Ref(tileSound));
    // Pairs each text field of the controller with its localization key. A name that the
    // controller's type doesn't have is skipped without a message, so a renamed field would simply
    // stay unset.
    for (const auto& [field, key] : {std::pair{"_partString", "part_word"},
                                     {"_levelString", "level_word"},
                                     {"_loadingText", "loading_text"},
                                     {"_soundOnString", "options_sound_on"},
                                     {"_soundOffString", "options_sound_off"},
                                     {"_musicOnString", "options_music_on"},
                                     {"_musicOffString", "options_music_off"},
                                     {"_restartLoca", "dialog_restart"},
                                     {"_quitLoca", "dialog_quit"},
                                     {"_areYouSureLoca", "dialog_are_you_sure"}})
        if (Engine::TypeInfo::Of<GameController>().Field(field))
            m_controllerNode->Set(m_controller, field, Text(key));
}

// Must run after Services, because the music source is set on the controller, and before Canvas,
// which refers to the camera.
void GameSceneBuilder::CameraAndMusic()
{
    SceneNode& camera = Root("Main Camera");
    camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    // Moves the camera back along z, so that the board and the sprites at z 0 lie in front of it.
    camera.SetTransform("localPosition", Engine::Json::array({0, 0, -10}));
    m_camera = camera.Add<Engine::Camera>({{"orthographicSize", 5.5f}});
    camera.Add<RippleImageEffect>();
    camera.Add<Engine::AudioListener>();
    SceneNode& music = Root("Music");
    // The music loops but doesn't start by itself; the controller gets the source.
    long long source = music.Add<Engine::AudioSource>(
        {{"clip", Sound("MusicLoop")}, {"loop", true}, {"playOnAwake", false}, {"volume", 0.5f}});
    m_controllerNode->Set(m_controller, "_musicSource", Ref(source));
}

void GameSceneBuilder::Canvas()
{
    SceneNode& canvas = Root("Canvas", true);
    // The canvas is tied to the main camera by its id, which is why the camera has to exist first.
    long long canvasId =
        canvas.Add<Engine::Canvas>({{"renderMode", 1}, {"worldCamera", Ref(m_camera)}, {"planeDistance", 5}});
    // The positions and sizes in the methods below are given in units of this reference
    // resolution.
    canvas.Add<Engine::CanvasScaler>(
        {{"uiScaleMode", 1}, {"referenceResolution", Vec({WIDTH, HEIGHT})}, {"matchWidthOrHeight", 1}});
    canvas.Add<CanvasAspectMatcher>({{"_matchingMode", 2}});
    m_controllerNode->Set(m_controller, "_uiCanvas", Ref(canvasId));

    SceneNode& menus = Panel(canvas, "Menus", true, false);
    menus.Add<Engine::Image>({{"color", Col(BACKGROUND)}});
    Label(menus, "Title", "Brindlet", {0, 720}, {900, 200}, 130, false);
    // Must come before ShopMenu, because the ball colour shop refers to the dot made here.
    TitleDot(menus);
    // The controller gets the fading component rather than the node, as it does for most of the
    // menus and screens.
    m_controllerNode->Set(m_controller, "_menuContainer", Ref(menus.ComponentId<Brindlet::UI::AutoFadeUI>()));
    MainMenu(menus);
    OptionsMenu(menus);
    ShopMenu(menus);
    CreditsMenu(menus);
    LanguageMenu(menus);
    PartMenu(menus);
    LevelMenu(menus);
    GameScreen(canvas);
    EndScreens(canvas);
    Displays(canvas);
    Dialog(canvas);
}

void GameSceneBuilder::TitleDot(SceneNode& menus)
{
    // The title's full stop: it takes the scheme's colour, and the ball colour browsed in its shop.
    SceneNode& dot = menus.UiAt("TitleDot", {282, 680}, {36, 36});
    // The dot is decoration, so it doesn't catch clicks.
    long long image =
        dot.Add<Engine::Image>({{"sprite", Sprite(Engine::VectorSprites::CIRCLE)}, {"raycastTarget", false}});
    // The id is kept for Shops, which gives it to the ball colour shop.
    m_titleDot = dot.Add<AnimateTitleDotColor>({{"_dot", Ref(image)}});
}

void GameSceneBuilder::MainMenu(SceneNode& menus)
{
    // Each button calls a method of the controller by name, so renaming one of those methods means
    // changing the string here as well.
    SceneNode& menu = Panel(menus, "MainMenu");
    // Button returns the new node, so the key binding can be added to the same node. Key code 13
    // works like a click on play.
    Button(menu, "PlayButton", "menu_play", {0, 150}, {640, 170}, m_controller, "StartButton")
        .Add<Brindlet::UI::InputControlledUIButton>({{"_keys", Engine::Json::array({13})}});
    Button(menu, "OptionsButton", "menu_options", {0, -60}, {640, 150}, m_controller, "OptionButton");
    Button(menu, "ShopButton", "menu_shop", {0, -250}, {640, 150}, m_controller, "ShopButton");
    // Quitting goes through the same controller method as the back buttons of the menus, and
    // through the same key.
    Button(menu, "QuitButton", "menu_quit", {0, -440}, {640, 150}, m_controller, "BackButton")
        .Add<Brindlet::UI::InputControlledUIButton>({{"_keys", Engine::Json::array({ESCAPE})}});
    m_controllerNode->Set(m_controller, "_mainMenu", Ref(menu.ComponentId<Brindlet::UI::AutoFadeUI>()));
}

void GameSceneBuilder::OptionsMenu(SceneNode& menus)
{
    SceneNode& menu = Menu(menus, "OptionsMenu", "options_title", false);
    // The leading :: is needed because inside this class the plain name means the builder's method
    // and not the component. The other menus and the loading screen do the same.
    long long options = menu.Add<::OptionsMenu>();
    SceneNode& list = List(menu, options, "OnSelect");
    // ListRow fills these pointers with the rows it adds, so that their transforms can be set on
    // the menu component below.
    SceneNode* language = nullptr;
    SceneNode* sound = nullptr;
    SceneNode* music = nullptr;
    SceneNode* credits = nullptr;
    ListRow(list, "LanguageRow", "options_language", true, &language);
    // The sound and music rows show their state: the controller writes their labels.
    long long soundLabel = ListRow(list, "SoundRow", "", false, &sound);
    long long musicLabel = ListRow(list, "MusicRow", "", false, &music);
    ListRow(list, "CreditsRow", "options_credits", true, &credits);
    menu.Set(options, "_scrollList", Ref(list.ComponentId<Brindlet::UI::ScrollList>()));
    // The component gets a reference to each row's transform, so it can compare the selected row
    // with these four. A new row needs a field here as well.
    menu.Set(options, "_languageSwitchMenu", Ref(language->TransformId()));
    menu.Set(options, "_soundToggle", Ref(sound->TransformId()));
    menu.Set(options, "_musicToggle", Ref(music->TransformId()));
    menu.Set(options, "_creditsMenu", Ref(credits->TransformId()));
    BackButton(menu, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_optionsMenu", Ref(menu.ComponentId<Brindlet::UI::AutoFadeUI>()));
    // The two state labels go to the controller, which writes them; their rows were made with an
    // empty text and without a localization key.
    m_controllerNode->Set(m_controller, "_soundText", Ref(soundLabel));
    m_controllerNode->Set(m_controller, "_musicText", Ref(musicLabel));
}

void GameSceneBuilder::ShopMenu(SceneNode& menus)
{
    // One ShopMenu component on the main panel manages three panels: the main shop and the two
    // shops for colour schemes and ball colours. The two inner ones start inactive like the main
    // one.
    SceneNode& shop = Menu(menus, "ShopMenu", "shop_title", false);
    long long shopMenu = shop.Add<::ShopMenu>();
    SceneNode& list = List(shop, shopMenu, "OnSelectCurrentItem");
    SceneNode* schemes = nullptr;
    SceneNode* balls = nullptr;
    ListRow(list, "ColorSchemeRow", "shop_color_schemes", true, &schemes);
    ListRow(list, "BallColorRow", "shop_ball_colors", true, &balls);
    BackButton(shop, m_controller, "BackButton");
    SceneNode& schemeShop = Menu(menus, "ColorSchemeShop", "shop_color_schemes", false);
    // Leads to the main shop through the shop component. The main shop's own back button calls the
    // controller instead.
    BackButton(schemeShop, shopMenu, "BackToMainShop");
    SceneNode& ballShop = Menu(menus, "BallColorShop", "shop_ball_colors", false);
    BackButton(ballShop, shopMenu, "BackToMainShop");
    // Adds the shop components and their lists to the two panels, which must exist by now.
    Shops(schemeShop, ballShop);
    shop.Set(shopMenu, "_mainShop", Ref(shop.ComponentId<Brindlet::UI::AutoFadeUI>()));
    shop.Set(shopMenu, "_colorSchemeShop", Ref(schemeShop.ComponentId<Brindlet::UI::AutoFadeUI>()));
    shop.Set(shopMenu, "_ballColorShop", Ref(ballShop.ComponentId<Brindlet::UI::AutoFadeUI>()));
    shop.Set(shopMenu, "_scrollList", Ref(list.ComponentId<Brindlet::UI::ScrollList>()));
    shop.Set(shopMenu, "_colorSchemeButton", Ref(schemes->TransformId()));
    shop.Set(shopMenu, "_ballColorButton", Ref(balls->TransformId()));
    // Here the controller gets the ShopMenu component itself, unlike the options, language and
    // credits menus, where it gets the fading component.
    m_controllerNode->Set(m_controller, "_shopMenu", Ref(shopMenu));
}

void GameSceneBuilder::Shops(SceneNode& schemeShop, SceneNode& ballShop)
{
    // Both shops are set up alike, so the loop pairs each panel with the type of its component and
    // adds that by name.
    for (auto [panel, type] : {std::pair{&schemeShop, &Engine::TypeInfo::Of<ColorSchemeShop>()},
                               std::pair{&ballShop, &Engine::TypeInfo::Of<BallColorShop>()}})
    {
        long long shop = panel->Add(type->QualifiedName(),
                                    {{"_shopCatalog", Resource("Shop/Catalog", "SO_ShopCatalog")}}, true);
        // The shop component is added before its list, because the list's selection event needs
        // the shop's id as its target.
        SceneNode& list = List(*panel, shop, "OnSelectCurrentItem");
        panel->Set(shop, "_scrollList", Ref(list.ComponentId<Brindlet::UI::ScrollList>()));
        // Only the ball colour shop has a field for the title's dot.
        if (type == &Engine::TypeInfo::Of<BallColorShop>())
            panel->Set(shop, "_animateTitleDotColor", Ref(m_titleDot));
        // The entry template doesn't exist yet, so panel and id are remembered until
        // ShopEntryTemplate can set it.
        m_shops.emplace_back(panel, shop);
    }
}

void GameSceneBuilder::CreditsMenu(SceneNode& menus)
{
    SceneNode& menu = Menu(menus, "CreditsMenu", "credits_title", false);
    SceneNode& page = Label(menu, "CreditsText", "", {0, 0}, {900, 700}, 60, false);
    // The page has a fade of its own, apart from the one of the menu around it, so a page can
    // change while the menu stays.
    page.Add<Brindlet::UI::AutoFadeUI>({{"_fadeDuration", 0.6f}, {"_childFadeDelay", 0.0f}});
    // Runs parallel to the pages below: the first key belongs to the first page, and so on for all
    // four. Each page holds one $VAR. A page added to one list needs an entry in the other.
    Engine::Json inserts = Engine::Json::array({Text("credits_game_by"), Text("credits_music_by"),
                                                Text("credits_levels_by"), Text("credits_thanks")});
    Engine::Json pages = Engine::Json::array(
        {"$VAR\nThe Brindlet team", "$VAR\nA synthesiser in the build", "$VAR\nThe level builder", "$VAR"});
    // Put on the menu's node and pointed at the label, so the component isn't part of the page
    // that fades.
    menu.Add<Credits>({{"_credits", Ref(page.ComponentId<Engine::RichTextLabel>())},
                       {"_showDuration", 2.0f},
                       {"_languageCredits", inserts},
                       {"_texts", pages}});
    BackButton(menu, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_creditsMenu", Ref(menu.ComponentId<Brindlet::UI::AutoFadeUI>()));
}

void GameSceneBuilder::LanguageMenu(SceneNode& menus)
{
    SceneNode& menu = Menu(menus, "LanguageMenu", "language_title", false);
    // The id is needed at once as the target of the list's selection event, so the component comes
    // before the list.
    long long languageMenu = menu.Add<::LanguageMenu>();
    SceneNode& list = List(menu, languageMenu, "SwitchToSelectedLanguage");
    menu.Set(languageMenu, "_scrollList", Ref(list.ComponentId<Brindlet::UI::ScrollList>()));
    // The menu gets the languages as data and no rows are added here. Rows come from the entry
    // template, which RowTemplates sets later.
    menu.Set(languageMenu, "_supportedLanguages", OfferedLanguages());
    // Node and id are kept because the entry template is built after all menus.
    m_languageMenu = &menu;
    m_languageMenuId = languageMenu;
    BackButton(menu, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_languageMenu", Ref(menu.ComponentId<Brindlet::UI::AutoFadeUI>()));
}

void GameSceneBuilder::PartMenu(SceneNode& menus)
{
    SceneNode& menu = Menu(menus, "PartMenu", "parts_title", true);
    // A chosen part calls the same controller method as the play button and a chosen level. The
    // list stays empty here; the controller gets a PartEntry template from RowTemplates.
    SceneNode& list = List(menu, m_controller, "StartButton");
    BackButton(menu, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_partMenu", Ref(menu.ComponentId<Brindlet::UI::AutoFadeUI>()));
    m_controllerNode->Set(m_controller, "_partList", Ref(list.ComponentId<Brindlet::UI::ScrollList>()));
}

void GameSceneBuilder::LevelMenu(SceneNode& menus)
{
    SceneNode& menu = Panel(menus, "LevelMenu", false, true);
    // Stands where Menu puts its heading, with the same size, but without a localization key. The
    // controller gets the label because the heading depends on the part.
    SceneNode& part = Label(menu, "CurrentPart", "", {0, 520}, {900, 120}, 80, false);
    SceneNode& list = List(menu, m_controller, "StartButton");
    BackButton(menu, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_levelMenu", Ref(menu.ComponentId<Brindlet::UI::AutoFadeUI>()));
    m_controllerNode->Set(m_controller, "_levelList", Ref(list.ComponentId<Brindlet::UI::ScrollList>()));
    m_controllerNode->Set(m_controller, "_currentPartText", Ref(part.ComponentId<Engine::RichTextLabel>()));
}

void GameSceneBuilder::Displays(SceneNode& canvas)
{
    SceneNode& trophies = CounterGroup(canvas, "TrophyGroup", Engine::VectorSprites::TROPHY, {-360, 880});
    SceneNode& lives = CounterGroup(canvas, "LivesGroup", Engine::VectorSprites::STAR, {0, 880});
    // The jewel count draws its own jewel after the number.
    SceneNode& jewels = CounterGroup(canvas, "JewelGroup", nullptr, {360, 880});
    // Each group is paired with the common start of its two field names: "_jewel" leads to
    // "_jewelGroup" and "_jewelText".
    const std::pair<SceneNode*, const char*> groups[] = {
        {&trophies, "_trophyAmount"}, {&lives, "_remainingLives"}, {&jewels, "_jewel"}};
    for (const auto& [group, stem] : groups)
    {
        m_controllerNode->Set(m_controller, std::string(stem) + "Group",
                              Ref(group->ComponentId<Brindlet::UI::AutoFadeUI>()));
        // CounterGroup stored the number's component under the group's name. at() throws for an
        // unknown name, so a renamed group is noticed while the scene is built.
        m_controllerNode->Set(m_controller, std::string(stem) + "Text", Ref(m_counters.at(group->Name())));
    }
    SceneNode& nextLife = Label(lives, "NextLife", "", {0, -70}, {300, 50}, 30, false);
    m_controllerNode->Set(m_controller, "_timeUntilNextLifeGainText",
                          Ref(nextLife.ComponentId<Engine::RichTextLabel>()));
}

void GameSceneBuilder::GameScreen(SceneNode& canvas)
{
    SceneNode& screen = Panel(canvas, "GameScreen", false, false);
    SceneNode& chapter = Label(screen, "Chapter", "", {0, 700}, {900, 200}, 64, false);
    SceneNode& bottom = Panel(screen, "BottomElements");
    // The factor sets the side: -1 puts the left button at x -330, 1 the right one at x 330. The
    // order also fixes the places in the array of ids, left first.
    const std::pair<const char*, float> sides[] = {{"RotateLeftButton", -1}, {"RotateRightButton", 1}};
    long long buttons[2] = {};
    for (std::size_t i = 0; i < 2; ++i)
    {
        SceneNode& button = bottom.UiAt(sides[i].first, {sides[i].second * 330, -760}, {220, 220});
        // The button needs the image's id as its target graphic, so the image is added first.
        long long image = button.Add<Engine::Image>({{"sprite", Sprite(Engine::VectorSprites::ROTATE_ARROW)},
                                                     {"color", Col(BUTTON)},
                                                     {"preserveAspect", true}});
        buttons[i] = button.Add<Engine::Button>({{"targetGraphic", Ref(image)}});
        button.Add<Brindlet::UI::AutoFadeUI>({{"_fadeDuration", 0.3f}, {"_childFadeDelay", 0.0f}});
        // The tutorial pulses the rotate buttons, and the restart button pulses when no move is left: they
        // stay pressable while they pulse.
        button.Add<Brindlet::UI::ButtonAnimation>(
            {{"_target", Ref(button.TransformId())}, {"_type", 0}, {"_disableDuringAnimation", false}});
        // One arrow picture serves both directions: the right button mirrors it with a negative x
        // scale.
        if (i == 0)
            button.Add<SoundHolder>({{"_clip", Sound("BoardRotate")}});
        else
            button.SetTransform("localScale", Engine::Json::array({-1, 1, 1}));
    }
    // Fits between the two turn buttons. Those cover x -440 to -220 and 220 to 440, and this one
    // -200 to 200, which leaves a gap of 20 on each side.
    SceneNode& restart =
        Button(bottom, "RestartButton", "end_restart", {0, -760}, {400, 130}, m_controller, "RestartLevel");
    // The id goes to the controller, which can then start the pulse.
    long long pulse = restart.Add<Brindlet::UI::ButtonAnimation>(
        {{"_target", Ref(restart.TransformId())}, {"_type", 0}, {"_disableDuringAnimation", false}});
    SceneNode& counter = screen.UiAt("MoveCounter", {0, 560}, {400, 120});
    counter.Add<Engine::RichTextLabel>(
        {{"text", ""}, {"fontSize", 90}, {"alignment", 4}, {"color", Col(ACCENT)}});
    counter.Add<Brindlet::UI::AnimatedText>();
    // A child of the number, so the word moves and disappears together with it.
    SceneNode& word = Label(counter, "MovesWord", "", {0, -80}, {500, 60}, 40, false);
    // Gets the word's label and both of its forms as keys, so the word can follow the count.
    long long moves =
        counter.Add<MoveCounter>({{"_movesText", Ref(word.ComponentId<Engine::RichTextLabel>())},
                                  {"_singularString", Text("moves_singular")},
                                  {"_pluralString", Text("moves_plural")}});
    // The game screen's back button sits in the top corner, clear of the board and the turn buttons.
    SceneNode& back =
        Button(screen, "BackButton", "common_back", {-380, 860}, {260, 110}, m_controller, "BackButton");
    // Added by hand, because this button is not made by BackButton, which would place it at the
    // bottom where the turn buttons are.
    back.Add<Brindlet::UI::InputControlledUIButton>({{"_keys", Engine::Json::array({ESCAPE})}});
    m_controllerNode->Set(m_controller, "_ingameContainer",
                          Ref(screen.ComponentId<Brindlet::UI::AutoFadeUI>()));
    m_controllerNode->Set(m_controller, "_currentChapterText",
                          Ref(chapter.ComponentId<Engine::RichTextLabel>()));
    m_controllerNode->Set(m_controller, "_ingameBottomElements",
                          Ref(bottom.ComponentId<Brindlet::UI::AutoFadeUI>()));
    // Index 0 is the left button and 1 the right one, as in the list of sides above.
    m_controllerNode->Set(m_controller, "_rotateLeftButton", Ref(buttons[0]));
    m_controllerNode->Set(m_controller, "_rotateRightButton", Ref(buttons[1]));
    m_controllerNode->Set(m_controller, "_globalRotCounter", Ref(moves));
    m_controllerNode->Set(m_controller, "_ingameRestartButtonSizeAnimation", Ref(pulse));
    // Called with the game screen because the tutorial's text belongs to it; the tutorial's other
    // parts get a root of their own.
    Tutorial(screen);
}

void GameSceneBuilder::Tutorial(SceneNode& screen)
{
    // The first level is solved by turning the board to 180 degrees: two tile turns, a board turn, a look at
    // the counter, then the end, or the messed-up step and the restart when the board turned the wrong way.
    const std::pair<const char*, TutorialStep> steps[] = {
        {"tutorial_tile_rotation_1", TutorialStep::TileRotation},
        {"tutorial_tile_rotation_2", TutorialStep::TileRotation},
        {"tutorial_grid_rotation", TutorialStep::GridRotation},
        {"tutorial_move_count", TutorialStep::KeepAnEyeOnMoveCount},
        {"tutorial_end", TutorialStep::End},
        {"tutorial_messed_up", TutorialStep::MessedUp},
        {"tutorial_restart", TutorialStep::Restart},
    };
    // The order of the steps is kept, and each becomes a pair of its text key and the number of
    // its step.
    Engine::Json moves = Engine::Json::array();
    for (const auto& [key, step] : steps)
        moves.push_back({{"text", Text(key)}, {"step", static_cast<int>(step)}});

    // Between the board and the bottom buttons; each step sets the key.
    SceneNode& line = Label(screen, "TutorialText", "", {0, -480}, {960, 180}, 52, false);
    // Added without a key, unlike the labels that Label localizes itself.
    long long label = line.Add<Zemu::Localization::LocalizedLabel>();
    SceneNode& tutorial = Root("Tutorial");
    SceneNode& templates = tutorial.Child("Templates");
    // An inactive parent keeps the glow template from showing up in the scene itself.
    templates.SetActive(false);
    // The accent colour is a shared constant, so a copy is changed. An alpha of 0 makes the glow
    // invisible until something raises it.
    Engine::Color glowColor = ACCENT;
    glowColor.a = 0;
    long long glow = templates.Child("GlowTile")
                         .Add<Engine::SpriteRenderer>({{"sprite", Sprite(Engine::VectorSprites::FRAME)},
                                                       {"color", Col(glowColor)},
                                                       {"sortingOrder", ORDER_GLOW}});
    long long manager = tutorial.Add<TutorialManager>(
        {{"_tutorialMoves", moves}, {"_glowTileTemplate", Ref(glow)}, {"_tutorialText", Ref(label)}});
    m_controllerNode->Set(m_controller, "_tutorial", Ref(manager));
}

void GameSceneBuilder::EndScreens(SceneNode& canvas)
{
    SceneNode& end = Panel(canvas, "EndScreen", false, false);
    // Added before the texts and buttons, so it is the first child of the screen and they come
    // after it.
    end.UiAt("Backdrop", {0, 0}, {900, 1000})
        .Add<Engine::Image>(
            {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(PANEL)}, {"type", 1}});
    SceneNode& title = Label(end, "Title", "", {0, 380}, {860, 140}, 90, false);
    SceneNode& subTitle = Label(end, "SubTitle", "", {0, 260}, {880, 90}, 46, false);
    SceneNode& trophy = end.UiAt("Trophy", {0, 90}, {200, 200});
    trophy.Add<Engine::Image>({{"sprite", Sprite(Engine::VectorSprites::TROPHY)}, {"color", Col(ACCENT)}});
    // The animator gets a single trigger and no other parameters; its name is the link to the code
    // that sets it off.
    long long trophyAnimator = trophy.Add<Engine::Animator>({{"parameters", Triggers({"Win"})}});
    long long trophySound = trophy.Add<SoundHolder>({{"_clip", Sound("TrophyWin")}});
    // A panel of its own inside the screen, so the jewel text can appear apart from the rest. It
    // starts inactive.
    SceneNode& jewels = Panel(end, "JewelGain", false, false);
    Label(jewels, "Text", "victory_jewels", {0, -60}, {860, 80}, 48);
    // The buttons are grouped so that they can be faded together, through the one fading component
    // the end screen gets.
    SceneNode& buttons = Panel(end, "ButtonsGroup");
    SceneNode& advance =
        Button(buttons, "AdvanceButton", "end_advance", {0, -200}, {520, 140}, m_controller, "AdvanceLevel");
    // Wide enough for the longest word of every offered language ("Recommencer").
    Button(buttons, "EndRestartButton", "end_restart", {-200, -380}, {380, 120}, m_controller,
           "RestartLevel");
    Button(buttons, "EndBackButton", "common_back", {200, -380}, {380, 120}, m_controller, "BackButton");
    // Added last, because its fields refer to labels, sounds and groups made above. Both outcomes
    // share this one screen, with a title, a subtitle and a sound for each.
    long long endScreen =
        end.Add<EndScreen>({{"_title", Ref(title.ComponentId<Engine::RichTextLabel>())},
                            {"_subTitle", Ref(subTitle.ComponentId<Engine::RichTextLabel>())},
                            {"_victoryString", Text("victory_title")},
                            {"_victorySubString", Text("victory_subtitle")},
                            {"_lossString", Text("loss_title")},
                            {"_lossSubString", Text("loss_subtitle")},
                            {"_jewelGainText", Ref(jewels.ComponentId<Brindlet::UI::AutoFadeUI>())},
                            {"_trophyAnimator", Ref(trophyAnimator)},
                            {"_buttonsGroup", Ref(buttons.ComponentId<Brindlet::UI::AutoFadeUI>())},
                            {"_trophySoundHolder", Ref(trophySound)},
                            {"_trophyWin", Sound("TrophyWin")},
                            {"_trophyFail", Sound("TrophyFail")}});
    m_controllerNode->Set(m_controller, "_victoryScreen", Ref(endScreen));
    // The controller gets this button on its own as well, besides the group that the end screen
    // holds.
    m_controllerNode->Set(m_controller, "_advanceLevelButton", Ref(advance.ComponentId<Engine::Button>()));

    // Has its own full background and covers what lies behind it, while the end screen has just a
    // framed backdrop.
    SceneNode& unlock = Panel(canvas, "PartUnlockScreen", true, false);
    Label(unlock, "Title", "part_unlocked_title", {0, 300}, {900, 140}, 80);
    SceneNode& unlocked = Label(unlock, "UnlockedPart", "", {0, 0}, {900, 160}, 100, false);
    SceneNode& lock = unlock.UiAt("Lock", {0, -300}, {200, 200});
    lock.Add<Engine::Image>({{"sprite", Sprite(Engine::VectorSprites::LOCK)}, {"color", Col(ACCENT)}});
    // Works like the trophy's animator, with a trigger named "Unlock".
    long long animator = lock.Add<Engine::Animator>({{"parameters", Triggers({"Unlock"})}});
    BackButton(unlock, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_partUnlockScreen",
                          Ref(unlock.ComponentId<Brindlet::UI::AutoFadeUI>()));
    m_controllerNode->Set(m_controller, "_unlockedPartText",
                          Ref(unlocked.ComponentId<Engine::RichTextLabel>()));
    m_controllerNode->Set(m_controller, "_lockAnimator", Ref(animator));

    SceneNode& transition = Panel(canvas, "PartTransitionScreen", true, false);
    Label(transition, "Title", "part_transition_title", {0, 200}, {900, 140}, 80);
    Label(transition, "Part", "", {0, 0}, {900, 160}, 100, false);
    BackButton(transition, m_controller, "BackButton");
    m_controllerNode->Set(m_controller, "_partTransitionScreen",
                          Ref(transition.ComponentId<Brindlet::UI::AutoFadeUI>()));
}

void GameSceneBuilder::Dialog(SceneNode& canvas)
{
    // The Popup component sits on this outer node and the fade on the wrapper inside, so hiding
    // the wrapper doesn't switch off the component that controls it.
    SceneNode& dialog = canvas.UiFill("Dialog");
    SceneNode& wrapper = Panel(dialog, "Wrapper");
    // Replaces the 0.35 that Panel has just set.
    wrapper.Set(wrapper.ComponentId<Brindlet::UI::AutoFadeUI>(), "_fadeDuration", 0.3f);
    wrapper.UiAt("Backdrop", {0, -500}, {900, 420})
        .Add<Engine::Image>(
            {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(PANEL)}, {"type", 1}});
    SceneNode& text = Label(wrapper, "MainText", "", {0, -430}, {840, 160}, 56, false);
    SceneNode& question = Label(wrapper, "Question", "", {0, -540}, {840, 90}, 44, false);
    // A target of -1 leaves the button without a click handler. What yes and no do depends on the
    // question, so the popup gets both buttons instead.
    SceneNode& yes = Button(wrapper, "YesButton", "dialog_yes", {-200, -650}, {300, 110}, -1, "");
    SceneNode& no = Button(wrapper, "NoButton", "dialog_no", {200, -650}, {300, 110}, -1, "");
    dialog.Add<Popup>({{"_wrapper", Ref(wrapper.ComponentId<Brindlet::UI::AutoFadeUI>())},
                       {"_mainText", Ref(text.ComponentId<Engine::RichTextLabel>())},
                       {"_question", Ref(question.ComponentId<Engine::RichTextLabel>())},
                       {"_yesButton", Ref(yes.ComponentId<Engine::Button>())},
                       {"_noButton", Ref(no.ComponentId<Engine::Button>())}});
}

void GameSceneBuilder::LoadingScreen()
{
    // A board tile in the world, with a ball rolling in its groove between its quarter turns.
    SceneNode& screen = Root("LoadingScreen");
    SceneNode& tile = screen.Child("LoadingTile");
    // The scale applies to the pipe and the ball as well, since both are children of the tile.
    // Sizes below are in units of the tile, not of the world.
    tile.SetTransform("localScale", Engine::Json::array({2.5f, 2.5f, 1}));
    tile.Add<Engine::SpriteRenderer>({{"sprite", Sprite(Engine::VectorSprites::TILE)}, {"color", Col(ROW)}});
    SceneNode& pipe = tile.Child("Pipe");
    pipe.Add<Engine::SpriteRenderer>(
        {{"sprite", Sprite(Engine::VectorSprites::PIPE_END)}, {"color", Col(BUTTON)}, {"sortingOrder", 1}});
    // The groove runs from the tile's left edge to its closed end in the middle, as the pipe is drawn,
    // and is walled off at the edge too, so the ball stays in the tile whichever way it faces.
    const float h = 0.18f;
    // The last point repeats the first, which closes the outline to a box from x -0.5 to 0.18 and
    // from y -0.18 to 0.18.
    pipe.Add<Engine::EdgeCollider2D>(
        {{"points", Engine::Json::array(
                        {Vec({-0.5f, h}), Vec({h, h}), Vec({h, -h}), Vec({-0.5f, -h}), Vec({-0.5f, h})})}});
    tile.Add<Engine::Rigidbody2D>({{"bodyType", 1}});
    SceneNode& ball = tile.Child("Ball");
    ball.SetTransform("localScale", Engine::Json::array({0.32f, 0.32f, 1}));
    ball.Add<Engine::SpriteRenderer>(
        {{"sprite", Sprite(Engine::VectorSprites::BALL)}, {"color", Col(ACCENT)}, {"sortingOrder", 2}});
    // The ball has a body of its own and isn't part of the tile's, so it can move against the
    // walls of the groove.
    ball.Add<Engine::Rigidbody2D>({{"bodyType", 1}});
    // The ball's scale shrinks this radius to 0.16 of a tile, as 0.5 times 0.32. The groove is
    // 0.18 high on each side of its middle, so the ball fits with 0.02 to spare. Changing one of
    // these numbers means checking the others.
    ball.Add<Engine::CircleCollider2D>({{"radius", 0.5f}});
    screen.Add<::LoadingScreen>(
        {{"_loadingTile", Ref(tile.TransformId())}, {"_ball", Ref(ball.TransformId())}});
}

void GameSceneBuilder::BlockingColliders()
{
    SceneNode& pool = Root("BlockingColliders");
    pool.SetLayer(11);
    // The controller gets the manager of this pool, which is set up for 16 colliders.
    long long manager = pool.Add<TileReplacementCollidersManager>({{"_colliderAmount", 16}});
    m_controllerNode->Set(m_controller, "_replacementCollidersManager", Ref(manager));
}

void GameSceneBuilder::RowTemplates()
{
    m_templates = &Root("Templates", true);
    // An inactive root keeps the templates themselves out of sight and out of play.
    m_templates->SetActive(false);
    SceneNode& part = EntryRow(*m_templates, "PartEntry", Engine::TypeInfo::Of<PartEntry>().QualifiedName());
    SceneNode& requirement = Label(part, "Requirement", "", {230, 0}, {120, 80}, 44, false);
    // EntryRow fills the fields that both row types share; what only one type has is set
    // afterwards. For parts that is the trophy requirement.
    part.Set(part.ComponentId<PartEntry>(), "_trophyRequirementText",
             Ref(requirement.ComponentId<Engine::RichTextLabel>()));
    SceneNode& level =
        EntryRow(*m_templates, "LevelEntry", Engine::TypeInfo::Of<LevelEntry>().QualifiedName());
    SceneNode& preview = level.UiAt("Preview", {-330, 0}, {130, 130});
    // Has no sprite yet, since the picture differs from level to level; its proportions are kept
    // whatever its size.
    long long previewImage = preview.Add<Engine::Image>({{"preserveAspect", true}});
    level.Set(level.ComponentId<LevelEntry>(), "_levelPreview", Ref(previewImage));
    m_controllerNode->Set(m_controller, "_partEntryTemplate", Ref(part.ComponentId<PartEntry>()));
    m_controllerNode->Set(m_controller, "_levelEntryTemplate", Ref(level.ComponentId<LevelEntry>()));

    // Not made by EntryRow, because a language has no lock or trophy. Anchors and pivot are the
    // same as for other rows, so it hangs from the top centre of its list.
    SceneNode& language =
        m_templates->Ui("LanguageEntry", {0.5f, 1}, {0.5f, 1}, {}, {800, ROW_HEIGHT}, {0.5f, 1});
    language.Add<Engine::Image>(
        {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(ROW)}, {"type", 1}});
    SceneNode& name = Label(language, "Text", "", {60, 0}, {560, 120}, 56, false);
    SceneNode& flag = language.UiAt("Flag", {-300, 0}, {140, 100});
    long long flagImage = flag.Add<Engine::Image>({{"preserveAspect", true}});
    long long entry = language.Add<LanguageEntry>(
        {{"_text", Ref(name.ComponentId<Engine::RichTextLabel>())}, {"_flag", Ref(flagImage)}});
    // Completes the language menu, whose node and id were kept when it was built.
    m_languageMenu->Set(m_languageMenuId, "_entryTemplate", Ref(entry));

    // The ball the controller puts on every start tile, as the level builder draws it.
    Engine::Json ball = Levels::LevelTemplateWriter::BallTemplate(true)["objects"][0];
    // The ball comes from a document with ids of its own, which would clash with those given out
    // here. Shifting them by the next free id avoids that: with 900 as the next id, ids 1 to 5
    // become 901 to 905, and the counter goes on at 906.
    Renumber(ball, m_nextId);
    m_nextId = LargestId(ball) + 1;
    // Must come after the renumbering, or the controller would refer to the old id, and before the
    // object is moved into the templates.
    m_controllerNode->Set(m_controller, "_ballTemplate",
                          Ref(FindComponent(ball, Engine::TypeInfo::Of<PlayerBall>().QualifiedName())));
    m_templates->AddWritten(std::move(ball));
}

void GameSceneBuilder::GamepadCursorTemplate()
{
    // Put under the inactive templates, so RowTemplates must have run.
    SceneNode& cursor = m_templates->Child("GamepadCursor");
    cursor.Add<Engine::SpriteRenderer>({{"sprite", Sprite(Engine::VectorSprites::FRAME)},
                                        {"color", Col(TEXT)},
                                        {"sortingOrder", ORDER_CURSOR}});
    long long component = cursor.Add<GamepadCursor>({{"_movementTimeoutDuration", 0.2f}});
    m_controllerNode->Set(m_controller, "_gamepadCursorTemplate", Ref(component));
}

void GameSceneBuilder::ShopEntryTemplate()
{
    SceneNode& row =
        m_templates->Ui("CustomizationShopEntry", {0.5f, 1}, {0.5f, 1}, {}, {800, ROW_HEIGHT}, {0.5f, 1});
    row.Add<Engine::Image>(
        {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(ROW)}, {"type", 1}});
    // Name and status both start empty, because one template serves every item of either shop.
    SceneNode& name = Label(row, "Name", "", {-110, 0}, {520, 120}, 60, false);
    SceneNode& status = Label(row, "Status", "", {270, 0}, {220, 120}, 56, false);
    long long entry =
        row.Add<CustomizationShopEntry>({{"_name", Ref(name.ComponentId<Engine::RichTextLabel>())},
                                         {"_status", Ref(status.ComponentId<Engine::RichTextLabel>())}});
    // Shops noted both panels and their components here; each now gets the same template.
    for (auto [panel, shop] : m_shops)
        panel->Set(shop, "_entryTemplate", Ref(entry));
}

// Pieces

SceneNode& GameSceneBuilder::Root(const std::string& name, bool rect)
{
    // The builder's id counter goes to each root, so ids don't repeat between roots. Roots are
    // held by pointer, so a reference returned here stays valid when the list grows.
    m_roots.push_back(std::make_unique<SceneNode>(name, m_nextId, rect));
    return *m_roots.back();
}

// Fills its parent and carries a fading component, which is what most callers look up and hand to
// the controller. An inactive panel is still complete, so its parts can be referred to.
SceneNode& GameSceneBuilder::Panel(SceneNode& parent, const std::string& name, bool backdrop, bool active)
{
    SceneNode& panel = parent.UiFill(name);
    panel.Add<Brindlet::UI::AutoFadeUI>({{"_fadeDuration", 0.35f}, {"_childFadeDelay", 0.0f}});
    if (backdrop)
        panel.Add<Engine::Image>({{"color", Col(BACKGROUND)}});
    panel.SetActive(active);
    return panel;
}

// Keeps the headings of the menus at the same place and size. The heading is a localization key,
// not the text itself.
SceneNode& GameSceneBuilder::Menu(SceneNode& menus, const std::string& name, const std::string& headingKey,
                                  bool active)
{
    SceneNode& menu = Panel(menus, name, false, active);
    Label(menu, "Heading", headingKey, {0, 520}, {900, 120}, 80);
    return menu;
}

SceneNode& GameSceneBuilder::Label(SceneNode& parent, const std::string& name, const std::string& text,
                                   const Vector2& position, const Vector2& size, float fontSize,
                                   bool localized)
{
    SceneNode& label = parent.UiAt(name, position, size);
    // The text means two things: a key when localized is true, the words themselves when it is
    // false. A localized label starts empty and gets its words through the component added below.
    // With an empty key that component is left out. Clicks pass through the label, so a button's
    // text doesn't block the button under it.
    label.Add<Engine::RichTextLabel>({{"text", localized ? "" : text},
                                      {"fontSize", fontSize},
                                      {"alignment", 4},
                                      {"color", Col(TEXT)},
                                      {"raycastTarget", false}});
    if (localized && !text.empty())
        label.Add<Zemu::Localization::LocalizedLabel>({{"_locaString", Text(text)}});
    return label;
}

SceneNode& GameSceneBuilder::Button(SceneNode& parent, const std::string& name, const std::string& textKey,
                                    const Vector2& position, const Vector2& size, long long target,
                                    const std::string& method)
{
    SceneNode& button = parent.UiAt(name, position, size);
    // The picture is also the button's target graphic, so its id is needed before the button is
    // added.
    long long image = button.Add<Engine::Image>(
        {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(BUTTON)}, {"type", 1}});
    Engine::Json clicks = Engine::Json::array();
    // A negative target means that no handler is stored; the list of clicks is then empty and
    // someone else has to add one.
    if (target >= 0)
        clicks.push_back(Call(target, method));
    button.Add<Engine::Button>({{"targetGraphic", Ref(image)}, {"onClick", clicks}});
    // The letters are sized by the button's height: a height of 170 gives 68, one of 110 gives 44.
    Label(button, "Text", textKey, {0, 0}, size, size.y * 0.4f);
    return button;
}

SceneNode& GameSceneBuilder::BackButton(SceneNode& panel, long long target, const std::string& method)
{
    // One fixed place at the bottom for all menus. Target and method differ, because some panels
    // lead back to the shop and not through the controller.
    SceneNode& back = Button(panel, "BackButton", "common_back", {0, -820}, {420, 130}, target, method);
    back.Add<Brindlet::UI::InputControlledUIButton>({{"_keys", Engine::Json::array({ESCAPE})}});
    return back;
}

SceneNode& GameSceneBuilder::List(SceneNode& menu, long long target, const std::string& method)
{
    // The selection line runs across the list's centre: the container hangs from it at anchored y 0 (the
    // first row on the line) and its rows hang below one another; the selected row fills the selection area.
    // The line sits low enough that the faint second row above it stays clear of the menu's heading.
    SceneNode& list = menu.UiAt("List", {0, 60}, {WIDTH, 1300});
    // Rows far below the line are faded out but would still catch the clicks meant for the back button.
    list.Add<Engine::RectMask2D>();
    SceneNode& items = list.UiAt("Items", {}, {800, 0});
    // With the pivot at the top, the container keeps its top edge in place while rows are added
    // below.
    items.SetTransform("pivot", Vec({0.5f, 1}));
    // The layout places the rows but doesn't change their size, so each keeps the height it was
    // made with.
    items.Add<Engine::VerticalLayoutGroup>({{"spacing", ROW_SPACING},
                                            {"childControlHeight", false},
                                            {"childControlWidth", false},
                                            {"childForceExpandHeight", false},
                                            {"childForceExpandWidth", false},
                                            {"childAlignment", 1}});
    // Has the size and the pivot of a row, so that the two cover each other exactly.
    SceneNode& selection = list.UiAt("Selection", {}, {800, ROW_HEIGHT});
    selection.SetTransform("pivot", Vec({0.5f, 1}));
    // Ties the three parts together by their transforms. The event names the component and method
    // that a selection calls, so both must exist under that name.
    long long scroll = list.Add<Brindlet::UI::ScrollList>(
        {{"_itemContainer", Ref(items.TransformId())},
         {"_touchRectTransform", Ref(list.TransformId())},
         {"_selectionRectTransform", Ref(selection.TransformId())},
         {"_alphaFalloff", 20},
         {"_selectionEvent", Engine::Json::array({Call(target, method)})}});
    (void)scroll;
    return list;
}

long long GameSceneBuilder::ListRow(SceneNode& list, const std::string& name, const std::string& text,
                                    bool localized, SceneNode** row)
{
    // Relies on the child that List names "Items"; a node that List didn't make can't be used
    // here.
    SceneNode& items = list.ChildNamed("Items");
    // The position is left at zero, because the container's layout group sets it.
    SceneNode& added = items.Ui(name, {0.5f, 1}, {0.5f, 1}, {}, {800, ROW_HEIGHT}, {0.5f, 1});
    added.Add<Engine::Image>(
        {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(ROW)}, {"type", 1}});
    SceneNode& label = Label(added, "Text", text, {0, 0}, {760, ROW_HEIGHT}, 60, localized);
    // The node is handed back only when asked for, since the return value is the id of the label.
    if (row)
        *row = &added;
    return label.ComponentId<Engine::RichTextLabel>();
}

SceneNode& GameSceneBuilder::EntryRow(SceneNode& parent, const std::string& name, const std::string& type)
{
    SceneNode& row = parent.Ui(name, {0.5f, 1}, {0.5f, 1}, {}, {800, ROW_HEIGHT}, {0.5f, 1});
    row.Add<Engine::Image>(
        {{"sprite", Sprite(Engine::VectorSprites::ROUNDED)}, {"color", Col(ROW)}, {"type", 1}});
    // The title stays empty and is passed to the row's component, as each part or level has its
    // own.
    SceneNode& title = Label(row, "Title", "", {0, 0}, {460, 120}, 60, false);
    SceneNode& lock = row.UiAt("Lock", {330, 0}, {90, 90});
    long long lockImage =
        lock.Add<Engine::Image>({{"sprite", Sprite(Engine::VectorSprites::LOCK)}, {"color", Col(TEXT)}});
    // Takes the very same spot as the lock, so the two pictures would cover each other if both
    // were shown.
    SceneNode& trophy = row.UiAt("Trophy", {330, 0}, {90, 90});
    long long trophyImage = trophy.Add<Engine::Image>(
        {{"sprite", Sprite(Engine::VectorSprites::TROPHY)}, {"color", Col(ACCENT)}});
    // The type is given by name, so it must have these three fields. It is added last because its
    // fields refer to the nodes above.
    row.Add(type,
            {{"_mainText", Ref(title.ComponentId<Engine::RichTextLabel>())},
             {"_lock", Ref(lockImage)},
             {"_trophy", Ref(trophyImage)}},
            true);
    return row;
}

SceneNode& GameSceneBuilder::CounterGroup(SceneNode& parent, const std::string& name, const char* icon,
                                          const Vector2& position)
{
    // The panel fills its parent, and the position is applied to the icon and the number inside it
    // instead.
    SceneNode& group = Panel(parent, name);
    if (icon)
    {
        SceneNode& box = group.UiAt("Icon", position + Vector2(-70, 0), {80, 80});
        box.Add<Engine::Image>({{"sprite", Sprite(icon)}, {"color", Col(ACCENT)}, {"preserveAspect", true}});
    }
    // With an icon, the pair is spread around the given position: the icon's centre lies 70 to the
    // left and the number's 80 to the right. Without one, the number sits on the position itself
    // and gets more width.
    SceneNode& count = icon ? group.UiAt("Count", position + Vector2(80, 0), {240, 90})
                            : group.UiAt("Count", position, {320, 90});
    count.Add<Engine::RichTextLabel>(
        {{"text", "0"}, {"fontSize", 64}, {"alignment", 4}, {"color", Col(TEXT)}});
    // Stored under the group's name for Displays, which passes it to the controller. A second
    // group of the same name would replace the entry.
    m_counters[name] = count.Add<Brindlet::UI::AnimatedText>();
    return group;
}

} // namespace Scenes
