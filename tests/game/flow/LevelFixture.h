#pragma once

// ControllerFixture with what a level needs around the game controller: localized words for parts, levels
// and moves; the screens as fading panels of FADE seconds (the menus with the level menu, faded out; the game
// screen with its bottom elements, rotate and restart buttons and the move counter, shown; the end screen
// with its jewel panel and buttons, the unlock and transition screens (a localized heading above the
// part's label), hidden; the trophy and lives groups);
// the trophy and jewel numbers, the chapter and unlock labels, the lock animator, the tutorial, the ball
// template, and level templates written as packed resources.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/Loca.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "framework/core/localization/LocalizedString.h"
#include "game/board/LevelGrid.h"
#include "game/board/PlayerBall.h"
#include "game/flow/MoveCounter.h"
#include "game/menus/EndScreen.h"
#include "game/sound/SoundHolder.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMove.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ButtonAnimation.h"

#include "game/flow/ControllerFixture.h"
#include "support/LevelTemplateBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace Support
{

class LevelFixture : public ControllerFixture
{
protected:
    using AutoFadeUI = Brindlet::UI::AutoFadeUI;
    using AnimatedText = Brindlet::UI::AnimatedText;
    using ButtonAnimation = Brindlet::UI::ButtonAnimation;

    static constexpr float BALL_RADIUS = 0.2f;
    /// Seconds of every panel's fade.
    static constexpr float FADE = 0.5f;
    /// Seconds of every button animation.
    static constexpr float PRESS = 0.5f;

    LevelFixture()
    {
        assets.AddStreamingAsset("ZemuLoca/_supported.json", R"(["German"])");
        assets.AddStreamingAsset(
            "ZemuLoca/ger.json",
            R"({"part": "Part", "level": "Level", "move": "move", "moves": "moves", "won": "Well done",)"
            R"( "wonSub": "Level solved"})");
        Engine::SceneObject::Create("Loca")->AddComponent<Zemu::Localization::Loca>();
        for (int frame = 0; frame < 1000 && Zemu::Localization::Loca::Get("part") != "Part"; ++frame)
            runtime.Advance(0.01);

        auto ball = Engine::SceneFile::BuildDetached(LevelTemplateBuilder::BallTemplate(BALL_RADIUS));
        ballTemplate = std::make_unique<Engine::Template>("Ball", std::move(ball).Value());
        Engine::SceneObject* counterObject = Engine::SceneObject::Create("Counter");
        counterObject->SetActive(false);
        counterObject->ReplaceTransform<Engine::RectTransform>();
        counter = counterObject->AddComponent<MoveCounter>();
        movesNumber = counterObject->AddComponent<AnimatedText>();
        movesWord = Engine::SceneObject::Create("Word", counterObject)->AddComponent<Engine::RichTextLabel>();
        StoredFields::SetField(counter, "_movesText", Engine::Ref<Engine::RichTextLabel>(movesWord));
        StoredFields::SetField(counter, "_singularString", Zemu::Localization::LocalizedString("move"));
        StoredFields::SetField(counter, "_pluralString", Zemu::Localization::LocalizedString("moves"));
        chapterText = Engine::SceneObject::Create("Chapter")->AddComponent<Engine::RichTextLabel>();
        unlockedPartText = Engine::SceneObject::Create("Unlocked")->AddComponent<Engine::RichTextLabel>();
        lockAnimator = Engine::SceneObject::Create("Lock")->AddComponent<Engine::Animator>();
        tutorial = Engine::SceneObject::Create("Tutorial")->AddComponent<TutorialManager>();
        // Teaching lasts while steps remain: one that waits for a tile turn.
        StoredFields::SetField(tutorial, "_tutorialMoves",
                               std::vector<TutorialMove>{{"", TutorialStep::TileRotation}});
        MakeScreens();
    }

    /// Gives panel fades of FADE seconds that its children follow at once.
    static AutoFadeUI* Fading(AutoFadeUI* panel)
    {
        StoredFields::SetField(panel, "_fadeDuration", FADE);
        StoredFields::SetField(panel, "_childFadeDelay", 0.0f);
        return panel;
    }
    /// A fading panel (Fading) on a new object under parent.
    static AutoFadeUI* Panel(const std::string& name, Engine::SceneObject* parent = nullptr,
                             bool shown = true)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->ReplaceTransform<Engine::RectTransform>();
        auto* panel = Fading(object->AddComponent<AutoFadeUI>());
        object->SetActive(shown);
        return panel;
    }
    /// A button with an image to tint under parent, pressed by an Expand animation of PRESS seconds.
    static Engine::Button* PressButton(const std::string& name, Engine::SceneObject* parent)
    {
        // Built inactive, as a scene is: the animation takes its target's size when it is created.
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->SetActive(false);
        auto* rect = object->ReplaceTransform<Engine::RectTransform>();
        auto* image = object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        auto* animation = object->AddComponent<ButtonAnimation>();
        animation->SetTarget(rect);
        animation->SetDuration(PRESS);
        object->SetActive(true);
        return button;
    }
    static AnimatedText* Number(const std::string& name, Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->ReplaceTransform<Engine::RectTransform>();
        return object->AddComponent<AnimatedText>();
    }
    void MakeScreens()
    {
        menus = Panel("Menus");
        levelMenu = Panel("LevelMenu", menus->GetSceneObject(), false);
        menus->SetAlpha(0);
        menus->GetSceneObject()->SetActive(false);
        trophyGroup = Panel("Trophies");
        trophyNumber = Number("TrophyNumber", trophyGroup->GetSceneObject());
        livesGroup = Panel("Lives");
        jewelNumber = Number("JewelNumber");

        gameScreen = Panel("GameScreen");
        bottom = Panel("Bottom", gameScreen->GetSceneObject());
        rotateLeft = PressButton("RotateLeft", gameScreen->GetSceneObject());
        rotateLeft->GetSceneObject()->AddComponent<SoundHolder>();
        rotateRight = PressButton("RotateRight", gameScreen->GetSceneObject());
        for (Engine::Button* rotate : {rotateLeft, rotateRight})
            Fading(rotate->GetSceneObject()->AddComponent<AutoFadeUI>());
        restart = PressButton("Restart", gameScreen->GetSceneObject())->GetComponent<ButtonAnimation>();
        counter->GetSceneObject()->SetParent(gameScreen->GetSceneObject(), false);
        counter->GetSceneObject()->SetActive(true);

        Engine::SceneObject* endObject = Engine::SceneObject::Create("EndScreen");
        endObject->ReplaceTransform<Engine::RectTransform>();
        endScreen = endObject->AddComponent<EndScreen>();
        Fading(endScreen->AutoFade());
        jewelGain = Panel("JewelGain", endObject, false);
        endButtons = Panel("Buttons", endObject);
        advance = PressButton("Advance", endButtons->GetSceneObject());
        StoredFields::SetField(endScreen, "_jewelGainText", Engine::Ref<AutoFadeUI>(jewelGain));
        StoredFields::SetField(endScreen, "_buttonsGroup", Engine::Ref<AutoFadeUI>(endButtons));
        endTitle = Engine::SceneObject::Create("Title", endObject)->AddComponent<Engine::RichTextLabel>();
        endSubTitle =
            Engine::SceneObject::Create("SubTitle", endObject)->AddComponent<Engine::RichTextLabel>();
        trophyAnimator = Engine::SceneObject::Create("Trophy", endObject)->AddComponent<Engine::Animator>();
        trophyAnimator->AddParameter("Win", Engine::AnimatorParameterType::Trigger);
        trophySound = trophyAnimator->GetSceneObject()->AddComponent<SoundHolder>();
        StoredFields::SetField(endScreen, "_title", Engine::Ref<Engine::RichTextLabel>(endTitle));
        StoredFields::SetField(endScreen, "_subTitle", Engine::Ref<Engine::RichTextLabel>(endSubTitle));
        StoredFields::SetField(endScreen, "_victoryString", Zemu::Localization::LocalizedString("won"));
        StoredFields::SetField(endScreen, "_victorySubString", Zemu::Localization::LocalizedString("wonSub"));
        StoredFields::SetField(endScreen, "_trophyAnimator", Engine::Ref<Engine::Animator>(trophyAnimator));
        StoredFields::SetField(endScreen, "_trophySoundHolder", Engine::Ref<SoundHolder>(trophySound));
        StoredFields::SetField(endScreen, "_trophyWin", Engine::Ref<Engine::AudioClip>(&trophyWin));
        StoredFields::SetField(endScreen, "_trophyWinVolume", 0.7f);
        endObject->SetActive(false);
        unlockScreen = Panel("Unlock", nullptr, false);
        transitionScreen = Panel("Transition", nullptr, false);
        Engine::SceneObject* heading =
            Engine::SceneObject::Create("Heading", transitionScreen->GetSceneObject());
        heading->AddComponent<Engine::RichTextLabel>();
        heading->AddComponent<Zemu::Localization::LocalizedLabel>()->SetKey("level");
        transitionText = Engine::SceneObject::Create("Label", transitionScreen->GetSceneObject())
                             ->AddComponent<Engine::RichTextLabel>();
    }

    /// The game controller wired to the fixture's pieces (its start runs in the next frame).
    GameController* MakeLevelController()
    {
        MakeController();
        StoredFields::SetField(controller, "_ballTemplate",
                               Engine::Ref<PlayerBall>(ballTemplate->Root()->GetComponent<PlayerBall>()));
        StoredFields::SetField(controller, "_globalRotCounter", Engine::Ref<MoveCounter>(counter));
        StoredFields::SetField(controller, "_partString", Zemu::Localization::LocalizedString("part"));
        StoredFields::SetField(controller, "_levelString", Zemu::Localization::LocalizedString("level"));
        StoredFields::SetField(controller, "_currentChapterText",
                               Engine::Ref<Engine::RichTextLabel>(chapterText));
        StoredFields::SetField(controller, "_unlockedPartText",
                               Engine::Ref<Engine::RichTextLabel>(unlockedPartText));
        StoredFields::SetField(controller, "_lockAnimator", Engine::Ref<Engine::Animator>(lockAnimator));
        StoredFields::SetField(controller, "_tutorial", Engine::Ref<TutorialManager>(tutorial));
        StoredFields::SetField(controller, "_menuContainer", Engine::Ref<AutoFadeUI>(menus));
        StoredFields::SetField(controller, "_levelMenu", Engine::Ref<AutoFadeUI>(levelMenu));
        StoredFields::SetField(controller, "_trophyAmountGroup", Engine::Ref<AutoFadeUI>(trophyGroup));
        StoredFields::SetField(controller, "_trophyAmountText", Engine::Ref<AnimatedText>(trophyNumber));
        StoredFields::SetField(controller, "_remainingLivesGroup", Engine::Ref<AutoFadeUI>(livesGroup));
        StoredFields::SetField(controller, "_jewelText", Engine::Ref<AnimatedText>(jewelNumber));
        StoredFields::SetField(controller, "_victoryScreen", Engine::Ref<EndScreen>(endScreen));
        StoredFields::SetField(controller, "_advanceLevelButton", Engine::Ref<Engine::Button>(advance));
        StoredFields::SetField(controller, "_partUnlockScreen", Engine::Ref<AutoFadeUI>(unlockScreen));
        StoredFields::SetField(controller, "_partTransitionScreen",
                               Engine::Ref<AutoFadeUI>(transitionScreen));
        StoredFields::SetField(controller, "_ingameContainer", Engine::Ref<AutoFadeUI>(gameScreen));
        StoredFields::SetField(controller, "_ingameBottomElements", Engine::Ref<AutoFadeUI>(bottom));
        StoredFields::SetField(controller, "_rotateLeftButton", Engine::Ref<Engine::Button>(rotateLeft));
        StoredFields::SetField(controller, "_rotateRightButton", Engine::Ref<Engine::Button>(rotateRight));
        StoredFields::SetField(controller, "_ingameRestartButtonSizeAnimation",
                               Engine::Ref<ButtonAnimation>(restart));
        // As a scene sets the fields before enabling: the enabling handler listens to the counter.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        return controller;
    }
    GameController* StartLevelController()
    {
        MakeLevelController();
        runtime.Advance(0);
        return controller;
    }
    /// Writes builder's board as the template of part and level (both counted from 1).
    void AddLevel(int part, int level, const LevelTemplateBuilder& builder) const
    {
        assets.AddResource(PathManager::GetResourceLevelPath(part, level) + ".template",
                           builder.Build().dump());
    }
    /// A board of 3 x 3 whose ball rests in its start cup in the middle, with a goal in a corner.
    static LevelTemplateBuilder RestingBall()
    {
        LevelTemplateBuilder builder(3);
        builder.Tile(1, 1, TileTypes::Start).Goal(0, 0);
        return builder;
    }
    /// A board of 3 x 3 whose ball drops from its open start cup at the top through a pipe into the goal.
    static LevelTemplateBuilder FallingBall()
    {
        LevelTemplateBuilder builder(3);
        builder.Tile(1, 2, TileTypes::Start, 180).Tile(1, 1, TileTypes::Pipe).Goal(1, 0);
        return builder;
    }
    /// Plays part and level (counted from 0), loaded afresh, and runs the frame that places it.
    LevelGrid* Play(int part, int level)
    {
        controller->SetCurrentLevel(part, level);
        controller->LoadLevel(true);
        runtime.Advance(FRAME);
        return controller->CurrentLevel.Get();
    }
    LevelGrid* Level() const { return controller->CurrentLevel.Get(); }

    /// True while the panel's object is active in the hierarchy.
    static bool Shown(const Engine::Component* panel) { return panel->GetSceneObject()->ActiveInHierarchy(); }

    std::unique_ptr<Engine::Template> ballTemplate;
    AutoFadeUI* menus = nullptr;
    AutoFadeUI* levelMenu = nullptr;
    AutoFadeUI* trophyGroup = nullptr;
    AnimatedText* trophyNumber = nullptr;
    AutoFadeUI* livesGroup = nullptr;
    AnimatedText* jewelNumber = nullptr;
    AutoFadeUI* gameScreen = nullptr;
    AutoFadeUI* bottom = nullptr;
    Engine::Button* rotateLeft = nullptr;
    Engine::Button* rotateRight = nullptr;
    ButtonAnimation* restart = nullptr;
    EndScreen* endScreen = nullptr;
    AutoFadeUI* jewelGain = nullptr;
    AutoFadeUI* endButtons = nullptr;
    Engine::Button* advance = nullptr;
    AutoFadeUI* unlockScreen = nullptr;
    AutoFadeUI* transitionScreen = nullptr;
    Engine::RichTextLabel* transitionText = nullptr;
    MoveCounter* counter = nullptr;
    AnimatedText* movesNumber = nullptr;
    Engine::RichTextLabel* movesWord = nullptr;
    Engine::RichTextLabel* chapterText = nullptr;
    Engine::RichTextLabel* unlockedPartText = nullptr;
    Engine::Animator* lockAnimator = nullptr;
    TutorialManager* tutorial = nullptr;
    Engine::RichTextLabel* endTitle = nullptr;
    Engine::RichTextLabel* endSubTitle = nullptr;
    Engine::Animator* trophyAnimator = nullptr;
    SoundHolder* trophySound = nullptr;
    Engine::AudioClip trophyWin{"TrophyWin", 1, 1000, std::vector<float>(100, 0.0f)};
};

} // namespace Support
