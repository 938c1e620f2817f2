#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include "support/UiRects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Support
{

/// A headless frame of 200 x 120 pixels with an overlay canvas over it at scale 1, so that canvas units are
/// screen pixels (origin bottom-left). Place() puts a rect transform at exact pixels.
class UiFixture : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 120;

    using SceneObject = Engine::SceneObject;
    using RectTransform = Engine::RectTransform;

    UiFixture()
    {
        system().SetTarget(&target);
        system().SetClearColor(BACKGROUND);
        Engine::Screen::SetSize(WIDTH, HEIGHT);
        canvas = SceneObject::Create("Canvas")
                     ->ReplaceTransform<RectTransform>()
                     ->GetSceneObject()
                     ->AddComponent<Engine::Canvas>();
    }
    ~UiFixture() override { Engine::Screen::SetSize(1280, 720); }

    Engine::RenderSystem& system() { return runtime.System<Engine::RenderSystem>(); }
    Engine::UISystem& ui() { return Engine::UISystem::Current(); }

    /// A child of parent (the canvas by default) anchored at its parent's lower-left corner, covering
    /// (x, y, width, height) of it.
    RectTransform* Place(const std::string& name, float x, float y, float width, float height,
                         SceneObject* parent = nullptr)
    {
        return Support::PlaceRect(name, parent ? parent : canvas->GetSceneObject(), x, y, width, height);
    }
    template <class T>
    T* Add(const std::string& name, float x, float y, float width, float height,
           SceneObject* parent = nullptr)
    {
        return Place(name, x, y, width, height, parent)->GetSceneObject()->template AddComponent<T>();
    }
    Engine::Image* AddImage(const std::string& name, float x, float y, float width, float height,
                            const Engine::Color& color, SceneObject* parent = nullptr)
    {
        auto* image = Add<Engine::Image>(name, x, y, width, height, parent);
        image->SetColor(color);
        return image;
    }

    /// A point-filtered sprite of width x height pixels of a pattern (row 0 at the bottom) at 100 pixels per
    /// unit, so that one pixel is one canvas unit.
    Engine::Sprite* MakeSprite(int width, int height, const std::vector<Engine::Color32>& pattern)
    {
        auto texture = std::make_unique<Engine::Texture>("Pattern", width, height);
        texture->SetPixels(pattern);
        texture->SetFilter(Engine::FilterMode::Point);
        sprites.push_back(std::make_unique<Engine::Sprite>("Pattern", std::move(texture),
                                                           Engine::Vector2(0.5f, 0.5f), 100));
        return sprites.back().get();
    }

    /// Draws one frame and keeps it for Pixel.
    void DrawFrame()
    {
        runtime.Advance(1.0 / 60);
        frame = system().ReadLastFrame();
        ASSERT_NE(frame, nullptr);
    }
    Engine::Color32 Pixel(int x, int y) const { return frame->GetPixel(x, y); }
    bool Drawn(int x, int y) const { return !(Pixel(x, y) == BACKGROUND); }
    /// The pixels of (x, y, width, height) that differ from the background.
    int Ink(int x, int y, int width, int height) const
    {
        int count = 0;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                count += Drawn(column, row);
        return count;
    }

    static constexpr Engine::Color32 BACKGROUND{20, 20, 30, 255};
    static constexpr Engine::Color32 RED{255, 0, 0, 255};
    static constexpr Engine::Color32 GREEN{0, 255, 0, 255};
    static constexpr Engine::Color32 BLUE{0, 0, 255, 255};
    static constexpr Engine::Color32 WHITE{255, 255, 255, 255};

    Engine::Runtime runtime;
    Engine::Headless target{WIDTH, HEIGHT};
    Engine::Canvas* canvas = nullptr;
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
    std::unique_ptr<Engine::Texture> frame;
};

} // namespace Support
