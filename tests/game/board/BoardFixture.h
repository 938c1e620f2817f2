#pragma once

// GameFixture with what a board needs around it (the game controller with its tile-turn sound, the game's
// sound manager, the blocking-collider pool on its own layer), and helpers that load a board from a built
// template, drop balls on it and read what the sound manager plays.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/board/TileReplacementCollidersManager.h"
#include "game/flow/GameController.h"
#include "game/sound/SoundHolder.h"
#include "game/sound/SoundManager.h"

#include "support/GameFixture.h"
#include "support/LevelTemplateBuilder.h"
#include "support/StoredFields.h"

#include <memory>
#include <string>
#include <vector>

namespace Support
{

class BoardFixture : public GameFixture
{
protected:
    static constexpr float BALL_RADIUS = 0.2f;

    BoardFixture()
    {
        Engine::AudioSystem::SetSettings({Engine::AudioOutput::None, 8});
        Engine::SceneObject* services = Engine::SceneObject::Create("Services");
        controller = services->AddComponent<GameController>();
        sounds = services->AddComponent<SoundManager>();
        controller->TileRotationSound = services->AddComponent<SoundHolder>();
        StoredFields::SetField(controller->TileRotationSound.Get(), "_clip",
                               Engine::Ref<Engine::AudioClip>(&click));
        Engine::SceneObject* poolObject = Engine::SceneObject::Create("Pool");
        poolObject->SetLayer(Engine::LayerMask::NameToLayer("Blocking Collider"));
        pool = poolObject->AddComponent<TileReplacementCollidersManager>();
        runtime.Advance(0);
    }
    ~BoardFixture() override { Engine::AudioSystem::SetSettings({}); }

    /// Builds the template, places a copy as the current level and registers it with the pool.
    LevelGrid* Load(const LevelTemplateBuilder& builder)
    {
        auto root = Engine::SceneFile::BuildDetached(builder.Build());
        EXPECT_TRUE(root) << root.Error();
        levelTemplate = std::make_unique<Engine::Template>("Level", std::move(root).Value());
        LevelGrid* level = Engine::Instantiate(*levelTemplate->Root())->GetComponent<LevelGrid>();
        controller->CurrentLevel = level;
        controller->MoveableObjects.clear();
        pool->Register(*level);
        runtime.Advance(0);
        return level;
    }
    /// A ball from the ball template under the level's root at a board position, registered as a
    /// moveable body.
    Engine::Rigidbody2D* AddBall(const Engine::Vector2& position)
    {
        if (!ballTemplate)
        {
            auto root = Engine::SceneFile::BuildDetached(LevelTemplateBuilder::BallTemplate(BALL_RADIUS));
            ballTemplate = std::make_unique<Engine::Template>("Ball", std::move(root).Value());
        }
        Engine::SceneObject* ball = Engine::Instantiate(*ballTemplate->Root(), Level()->GetSceneObject());
        ball->GetTransform()->SetLocalPosition(position);
        auto* body = ball->GetComponent<Engine::Rigidbody2D>();
        controller->MoveableObjects.emplace_back(body);
        return body;
    }
    /// The volumes of the sound manager's sources that play now.
    std::vector<float> PlayingVolumes() const
    {
        std::vector<float> volumes;
        for (Engine::AudioSource* source : sounds->GetComponents<Engine::AudioSource>())
            if (source->IsPlaying())
                volumes.push_back(source->Volume());
        return volumes;
    }

    LevelGrid* Level() const { return controller->CurrentLevel.Get(); }
    GridTile* TileAt(int column, int row) const
    {
        Engine::SceneObject* tile = Level()->GetSceneObject()->Find("Tiles/Tile_" + std::to_string(column) +
                                                                    "_" + std::to_string(row));
        return tile ? tile->GetComponent<GridTile>() : nullptr;
    }
    void Steps(int count) { PhysicsSteps(count); }
    static Engine::Vector2 Position(const Engine::Component* component)
    {
        return Engine::Vector2(component->GetTransform()->Position());
    }

    /// 0.1 s of silence.
    Engine::AudioClip click{"Click", 1, 1000, std::vector<float>(100, 0.0f)};
    GameController* controller = nullptr;
    SoundManager* sounds = nullptr;
    TileReplacementCollidersManager* pool = nullptr;
    std::unique_ptr<Engine::Template> levelTemplate;
    std::unique_ptr<Engine::Template> ballTemplate;
};

} // namespace Support
