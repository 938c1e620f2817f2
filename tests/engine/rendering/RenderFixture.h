#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Support
{

/// A headless frame of 160 x 100 pixels under a main camera of orthographic size 5 at the origin, so one
/// world unit is 10 pixels and the world origin is pixel (80, 50) (origin bottom-left).
class RenderFixture : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 100;

    RenderFixture()
    {
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        system().SetTarget(&target);
        system().SetClearColor(BACKGROUND);
    }
    ~RenderFixture() override { Engine::Screen::SetSize(1280, 720); }

    using SceneObject = Engine::SceneObject;

    Engine::RenderSystem& system() { return runtime.System<Engine::RenderSystem>(); }

    /// A sprite two world units wide showing a pattern of pixels (row 0 at the bottom), each blown up to
    /// 4 x 4 texture pixels and sampled by the nearest one.
    Engine::Sprite* MakeSprite(int width, int height, const std::vector<Engine::Color32>& pattern)
    {
        constexpr int BLOW_UP = 4;
        auto texture = std::make_unique<Engine::Texture>("Test", width * BLOW_UP, height * BLOW_UP);
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x)
                texture->SetPixel(x, y, pattern[static_cast<std::size_t>(y / BLOW_UP * width + x / BLOW_UP)]);
        texture->SetFilter(Engine::FilterMode::Point);
        float pixelsPerUnit = static_cast<float>(texture->Width()) / 2;
        sprites.push_back(std::make_unique<Engine::Sprite>("Test", std::move(texture),
                                                           Engine::Vector2(0.5f, 0.5f), pixelsPerUnit));
        return sprites.back().get();
    }
    /// A plain sprite two world units square.
    Engine::Sprite* Square(const Engine::Color32& color)
    {
        return MakeSprite(2, 2, {color, color, color, color});
    }

    Engine::SpriteRenderer* AddSprite(const std::string& name, Engine::Sprite* sprite,
                                      const Engine::Vector3& position = {0, 0, 0})
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        return renderer;
    }

    /// Draws one frame and keeps it for Pixel.
    void DrawFrame()
    {
        runtime.Advance(1.0 / 60);
        frame = system().ReadLastFrame();
        ASSERT_NE(frame, nullptr);
    }
    Engine::Color32 Pixel(int x, int y) const { return frame->GetPixel(x, y); }
    /// True when the pixel differs from the background.
    bool Drawn(int x, int y) const { return !(Pixel(x, y) == Engine::Color32(BACKGROUND)); }

    static constexpr Engine::Color32 BACKGROUND{20, 20, 30, 255};
    static constexpr Engine::Color32 RED{255, 0, 0, 255};
    static constexpr Engine::Color32 GREEN{0, 255, 0, 255};
    static constexpr Engine::Color32 BLUE{0, 0, 255, 255};
    static constexpr Engine::Color32 WHITE{255, 255, 255, 255};

    Engine::Runtime runtime;
    Engine::Headless target{WIDTH, HEIGHT};
    Engine::Camera* camera = nullptr;
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
    std::unique_ptr<Engine::Texture> frame;
};

} // namespace Support
