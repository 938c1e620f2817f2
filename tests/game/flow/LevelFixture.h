#pragma once

// ControllerFixture with what a level needs around the game controller: localized words for parts, levels
// and moves, the move counter with its word label, the chapter and unlock labels, the lock animator, the
// tutorial, the ball template, and level templates written as packed resources.

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/Loca.h"
#include "framework/core/localization/LocalizedString.h"
#include "game/board/LevelGrid.h"
#include "game/board/PlayerBall.h"
#include "game/flow/MoveCounter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMove.h"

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
    static constexpr float BALL_RADIUS = 0.2f;

    LevelFixture()
    {
        assets.AddStreamingAsset("ZemuLoca/_supported.json", R"(["German"])");
        assets.AddStreamingAsset("ZemuLoca/ger.json",
                                 R"({"part": "Part", "level": "Level", "move": "move", "moves": "moves"})");
        Engine::SceneObject::Create("Loca")->AddComponent<Zemu::Localization::Loca>();
        for (int frame = 0; frame < 1000 && Zemu::Localization::Loca::Get("part") != "Part"; ++frame)
            runtime.Advance(0.01);

        auto ball = Engine::SceneFile::BuildDetached(LevelTemplateBuilder::BallTemplate(BALL_RADIUS));
        ballTemplate = std::make_unique<Engine::Template>("Ball", std::move(ball).Value());
        counter = Engine::SceneObject::Create("Counter")->AddComponent<MoveCounter>();
        movesWord = Engine::SceneObject::Create("Word", counter->GetSceneObject())
                        ->AddComponent<Engine::RichTextLabel>();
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

    std::unique_ptr<Engine::Template> ballTemplate;
    MoveCounter* counter = nullptr;
    Engine::RichTextLabel* movesWord = nullptr;
    Engine::RichTextLabel* chapterText = nullptr;
    Engine::RichTextLabel* unlockedPartText = nullptr;
    Engine::Animator* lockAnimator = nullptr;
    TutorialManager* tutorial = nullptr;
};

} // namespace Support
