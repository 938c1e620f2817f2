#pragma once

// LevelFixture playing the shipped first level with the tutorial wired as the game scene wires it: its
// steps (the label shows each step's key, the fixture's texts holding none of them), the glow template
// and the tutorial's label; and the game screen's bottom elements, rotate buttons (each fading, with an
// Expand animation) and restart button.

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "game/board/GridTile.h"
#include "game/tutorial/TutorialMove.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ButtonAnimation.h"

#include "game/flow/LevelFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Support
{

class TutorialFixture : public LevelFixture
{
protected:
    static constexpr float COUNTER_SETTLED = 1.0f;

    TutorialFixture()
    {
        SetLevelInfo({{2}});
        assets.AddResource("Levels/Part_01/Level_001.template",
                           ShippedResource("Levels/Part_01/Level_001.template"));

        auto glow = std::make_unique<Engine::SceneObject>("Glow");
        glow->AddComponent<Engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
        glowTemplate = std::make_unique<Engine::Template>("Glow", std::move(glow));
        Engine::SceneObject* text = Engine::SceneObject::Create("Tutorial Text");
        textLabel = text->AddComponent<Engine::RichTextLabel>();
        StoredFields::SetField(
            tutorial, "_tutorialMoves",
            std::vector<TutorialMove>{{"tutorial_tile_rotation_1", TutorialStep::TileRotation},
                                      {"tutorial_tile_rotation_2", TutorialStep::TileRotation},
                                      {"tutorial_grid_rotation", TutorialStep::GridRotation},
                                      {"tutorial_move_count", TutorialStep::KeepAnEyeOnMoveCount},
                                      {"tutorial_end", TutorialStep::End},
                                      {"tutorial_messed_up", TutorialStep::MessedUp},
                                      {"tutorial_restart", TutorialStep::Restart}});
        StoredFields::SetField(tutorial, "_glowTileTemplate",
                               Engine::Ref<Engine::SpriteRenderer>(
                                   glowTemplate->Root()->GetComponent<Engine::SpriteRenderer>()));
        StoredFields::SetField(tutorial, "_tutorialText",
                               Engine::Ref<Zemu::Localization::LocalizedLabel>(
                                   text->AddComponent<Zemu::Localization::LocalizedLabel>()));
        StartLevelController();

        bottomElements =
            Engine::SceneObject::Create("Bottom Elements")->AddComponent<Brindlet::UI::AutoFadeUI>();
        rotateLeft = MakeButton("Rotate Left", true);
        rotateRight = MakeButton("Rotate Right", true);
        restart = MakeButton("Restart", false);
        StoredFields::SetField(controller, "_ingameBottomElements",
                               Engine::Ref<Brindlet::UI::AutoFadeUI>(bottomElements));
        StoredFields::SetField(controller, "_rotateLeftButton", Engine::Ref<Engine::Button>(rotateLeft));
        StoredFields::SetField(controller, "_rotateRightButton", Engine::Ref<Engine::Button>(rotateRight));
        StoredFields::SetField(controller, "_ingameRestartButtonSizeAnimation",
                               Engine::Ref<Brindlet::UI::ButtonAnimation>(
                                   restart->GetComponent<Brindlet::UI::ButtonAnimation>()));
    }

    /// A button with an Expand animation of its own rectangle (a rotate button also fades), made as a scene
    /// would: settings first, then the object is activated.
    static Engine::Button* MakeButton(const char* name, bool fades)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* rectangle = object->ReplaceTransform<Engine::RectTransform>();
        auto* button = object->AddComponent<Engine::Button>();
        // Below the button, as a scene may place it, beside a turning one that the pulse leaves alone.
        auto* graphic = Engine::SceneObject::Create("Graphic", object);
        auto* turn = graphic->AddComponent<Brindlet::UI::ButtonAnimation>();
        turn->SetType(Brindlet::UI::ButtonAnimation::AnimationTypes::Rotate);
        turn->SetTarget(graphic->ReplaceTransform<Engine::RectTransform>());
        auto* expand = (fades ? graphic : object)->AddComponent<Brindlet::UI::ButtonAnimation>();
        expand->SetTarget(rectangle);
        if (fades)
            object->AddComponent<Brindlet::UI::AutoFadeUI>();
        object->SetActive(true);
        return button;
    }

    /// A file of the shipped resources (built from the content folder).
    static std::string ShippedResource(const std::string& path)
    {
        std::string testRoot = Engine::AssetFolders::Root();
        Engine::AssetFolders::SetRoot({});
        std::string shipped = Engine::AssetFolders::Resources() + "/" + path;
        Engine::AssetFolders::SetRoot(testRoot);
        Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(shipped);
        EXPECT_TRUE(text) << shipped;
        return text ? *text : std::string();
    }

    /// The first level, placed, with its ball settled in the start cup.
    LevelGrid* PlayFirstLevel()
    {
        LevelGrid* level = Play(0, 0);
        Settle();
        return level;
    }
    /// Runs physics steps until nothing moves on the board (a turn ends, the ball stops).
    void Settle()
    {
        for (int step = 0; step < 600 && !controller->NoMovementOnTheGrid(); ++step)
            PhysicsSteps(1);
        ASSERT_TRUE(controller->NoMovementOnTheGrid());
    }
    /// The index-th tile of the board's list that is not locked (the first level has three).
    GridTile* FreeTile(std::size_t index) const
    {
        for (const Engine::Ref<GridTile>& tile : Level()->Tiles())
            if (!tile->isLocked && index-- == 0)
                return tile.Get();
        ADD_FAILURE() << "no free tile " << index;
        return nullptr;
    }
    /// Turns a free tile and lets the turn end.
    void TurnTile(std::size_t index)
    {
        FreeTile(index)->TileClicked(true);
        Settle();
    }
    /// A board turn that starts now; the counter and pulses react at once.
    void StartBoardTurn(bool left) { left ? Level()->RotateLeft() : Level()->RotateRight(); }
    float CounterScale() const { return counter->GetTransform()->LocalScale().x; }
    Engine::FontStyle CounterStyle() const { return counter->GetComponent<Engine::RichTextLabel>()->Style(); }
    /// The glows that are still there.
    std::size_t LiveGlows() const
    {
        std::size_t live = 0;
        for (const auto& glow : tutorial->GlowTiles())
            live += glow ? 1 : 0;
        return live;
    }

    /// The times within seconds (run frame by frame) that button's animated rectangle starts to grow.
    int PulsesWithin(Engine::Button* button, double seconds)
    {
        Engine::Transform* animated = button->GetTransform();
        int starts = 0;
        float before = animated->LocalScale().x;
        for (double end = runtime.GameTime() + seconds; runtime.GameTime() < end;)
        {
            runtime.Advance(FRAME);
            float now = animated->LocalScale().x;
            starts += before <= 1.0f && now > 1.0f ? 1 : 0;
            before = now;
        }
        return starts;
    }
    static bool Shown(const Engine::Component* component)
    {
        return component->GetSceneObject()->ActiveInHierarchy();
    }

    std::unique_ptr<Engine::Template> glowTemplate;
    Engine::RichTextLabel* textLabel = nullptr;
    Brindlet::UI::AutoFadeUI* bottomElements = nullptr;
    Engine::Button* rotateLeft = nullptr;
    Engine::Button* rotateRight = nullptr;
    Engine::Button* restart = nullptr;
};

} // namespace Support
