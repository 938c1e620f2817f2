#pragma once

#include "engine/core/Behaviour.h"

namespace Engine
{

class RenderTexture;

/// The camera's image-effect hook: a component on the main camera's object that rewrites each drawn frame.
/// After the scene and before the UI, the render system calls OnRenderImage of every enabled image effect
/// there, in component order, each with the frame so far and a picture of the same size to fill.
class ImageEffect : public Behaviour
{
public:
    static void Describe(TypeBuilder<ImageEffect>& type);

    /// Fills destination from source; Graphics::Blit(source, destination) passes the frame on unchanged.
    /// destination holds an old frame until it is drawn over.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

} // namespace Engine
