#pragma once

// LevelFixture playing the shipped first level with the tutorial wired as the game scene wires it: its
// steps (the label shows each step's key, the fixture's texts holding none of them), the glow template
// and the tutorial's label.

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "game/board/GridTile.h"
#include "game/tutorial/TutorialMove.h"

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

    std::unique_ptr<Engine::Template> glowTemplate;
    Engine::RichTextLabel* textLabel = nullptr;
};

} // namespace Support
