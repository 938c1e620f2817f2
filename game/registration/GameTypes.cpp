/*
 * Registers the game's own types with the engine's type system in one long list, so data can refer
 * to them by name. Each entry is an independent call that keeps no result here, and the comments
 * group the entries by area. A new component or asset kind that data should name needs its header
 * above and an entry below.
 */
#include "game/registration/GameTypes.h"

#include "game/board/Bomb.h"
#include "game/board/EndTile.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/board/LockedModifier.h"
#include "game/board/Magnet.h"
#include "game/board/MagnetEffector.h"
#include "game/board/MoveableObject.h"
#include "game/board/PlayerBall.h"
#include "game/board/RigidBodySoundMonitor.h"
#include "game/board/Teleporter.h"
#include "game/board/TileReplacementCollidersManager.h"
#include "game/board/Ventilator.h"
#include "game/customization/AnimateTitleDotColor.h"
#include "game/customization/BallColorShop.h"
#include "game/customization/ColorSchemeShop.h"
#include "game/customization/ColorSchemeAnimator.h"
#include "game/customization/ColoredComponent.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationShopEntry.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"
#include "game/customization/SO_ShopCatalog.h"
#include "game/developer/Screenshooter.h"
#include "game/effects/GradientHueShifter.h"
#include "game/effects/RippleImageEffect.h"
#include "game/flow/AdsManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MoveCounter.h"
#include "game/input/GamepadConnectionManager.h"
#include "game/input/GamepadCursor.h"
#include "game/menus/CanvasAspectMatcher.h"
#include "game/menus/Credits.h"
#include "game/menus/EndScreen.h"
#include "game/menus/HideablePanel.h"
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
#include "game/ui/AnimatedText.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/AutoMoveUI.h"
#include "game/ui/AutomatedButtonAnimation.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/InputControlledUIButton.h"
#include "game/ui/RemoteButtonClicker.h"
#include "game/ui/ScrollList.h"

void RegisterGameTypes()
{
    // The plain helpers around it, such as PathManager, CipherSettings and XmlEncryptor, have no
    // entry: they are not behaviours and are used directly from code.
    Engine::TypeInfo::Of<SettingsManager>();
    // The board and its pieces
    Engine::TypeInfo::Of<LevelGrid>();
    // Board code holds references to these pieces, and the tutorial listens to LevelGrid and
    // GridTile, but such use from code does not replace an entry here.
    Engine::TypeInfo::Of<GridTile>();
    Engine::TypeInfo::Of<LockedModifier>();
    Engine::TypeInfo::Of<MoveableObject>();
    Engine::TypeInfo::Of<TileReplacementCollidersManager>();
    Engine::TypeInfo::Of<EndTile>();
    Engine::TypeInfo::Of<Teleporter>();
    Engine::TypeInfo::Of<Magnet>();
    Engine::TypeInfo::Of<MagnetEffector>();
    Engine::TypeInfo::Of<Ventilator>();
    Engine::TypeInfo::Of<Bomb>();
    Engine::TypeInfo::Of<PlayerBall>();
    Engine::TypeInfo::Of<RigidBodySoundMonitor>();
    // Sound, effects, flow and screen fitting
    Engine::TypeInfo::Of<SoundManager>();
    // SoundHolder and SoundManager work as a pair: a holder placed in a scene or template only
    // passes its values on, and stays silent when no manager exists.
    Engine::TypeInfo::Of<SoundHolder>();
    Engine::TypeInfo::Of<RippleImageEffect>();
    Engine::TypeInfo::Of<GradientHueShifter>();
    // Many menus and the tutorial reach the running game through this type's instance, as ShopMenu
    // does before it switches panels.
    Engine::TypeInfo::Of<GameController>();
    Engine::TypeInfo::Of<MoveCounter>();
    Engine::TypeInfo::Of<EndScreen>();
    // SettingsManager, SoundManager and TutorialManager name their singleton template as base in
    // Describe; that base has no entry of its own in this list.
    Engine::TypeInfo::Of<TutorialManager>();
    Engine::TypeInfo::Of<AdsManager>();
    Engine::TypeInfo::Of<CanvasAspectMatcher>();
    // Customization
    Engine::TypeInfo::Of<SO_ColorScheme>();
    Engine::TypeInfo::Of<SO_BallColor>();
    Engine::TypeInfo::Of<SO_ShopCatalog>();
    Engine::TypeInfo::Of<CustomizationManager>();
    Engine::TypeInfo::Of<ColoredComponent>();
    Engine::TypeInfo::Of<ColorSchemeAnimator>();
    Engine::TypeInfo::Of<AnimateTitleDotColor>();
    Engine::TypeInfo::Of<CustomizationShopEntry>();
    Engine::TypeInfo::Of<ColorSchemeShop>();
    Engine::TypeInfo::Of<BallColorShop>();
    // Gamepad play
    Engine::TypeInfo::Of<Brindlet::Input::GamepadConnectionManager>();
    // This type lives in the global namespace, while its neighbour above has to be written with
    // Brindlet::Input.
    Engine::TypeInfo::Of<GamepadCursor>();
    // Menus
    Engine::TypeInfo::Of<Brindlet::UI::ScrollList>();
    // ListEntry has no header of its own among the includes; its declaration arrives through one
    // of the other headers, so removing an include that seems unused can break this line.
    Engine::TypeInfo::Of<ListEntry>();
    Engine::TypeInfo::Of<PartEntry>();
    Engine::TypeInfo::Of<LevelEntry>();
    Engine::TypeInfo::Of<LanguageEntry>();
    Engine::TypeInfo::Of<HideablePanel>();
    Engine::TypeInfo::Of<Popup>();
    Engine::TypeInfo::Of<LoadingScreen>();
    Engine::TypeInfo::Of<Credits>();
    Engine::TypeInfo::Of<LanguageMenu>();
    Engine::TypeInfo::Of<OptionsMenu>();
    // ShopMenu has fields of type AutoFadeUI, which is listed further down, so the list is ordered
    // by area and not by which type refers to which.
    Engine::TypeInfo::Of<ShopMenu>();
    // The game's UI widgets
    Engine::TypeInfo::Of<Brindlet::UI::AutoFadeUI>();
    Engine::TypeInfo::Of<Brindlet::UI::AnimatedText>();
    Engine::TypeInfo::Of<Brindlet::UI::ButtonAnimation>();
    Engine::TypeInfo::Of<Brindlet::UI::AutomatedButtonAnimation>();
    Engine::TypeInfo::Of<Brindlet::UI::AutoMoveUI>();
    Engine::TypeInfo::Of<Brindlet::UI::InputControlledUIButton>();
    Engine::TypeInfo::Of<Brindlet::UI::RemoteButtonClicker>();
    // Developer aids
    Engine::TypeInfo::Of<Screenshooter>();
}
