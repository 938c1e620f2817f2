#pragma once

#include "engine/rendering/RenderTarget.h"

namespace Engine
{

/// An off-screen picture drawn by SDL's software renderer with the same drawing code as a window; it needs
/// no display. Tests, benchmarks and headless runs draw here.
class Headless : public RenderTarget
{
public:
    /// Sides below 1 pixel become 1.
    explicit Headless(int width = 1280, int height = 720);
    ~Headless() override;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    /// Nothing to show: the picture keeps the frame.
    void Present() override {}
    /// Makes a new picture of that size; the next frame draws into it.
    void Resize(int width, int height);

private:
    void Create();

    int m_width;
    int m_height;
    /// The SDL surface drawn into.
    void* m_surface = nullptr;
};

} // namespace Engine
