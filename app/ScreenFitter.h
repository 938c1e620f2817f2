#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2Int.h"

/// Keeps the menus and the board whole when the drawing area changes shape (the player resizes the window
/// or switches fullscreen): the canvas matchers match the new aspect again and the board of every level in
/// play is fitted again. Its first frame fits them too, for a screen reshaped after they were made. The
/// executable adds one that lives across scene loads.
class ScreenFitter : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ScreenFitter>& type);

protected:
    void Update() override;

private:
    /// The screen size the scene was last fitted to; none before the first frame.
    Engine::Vector2Int m_fittedSize;
};
