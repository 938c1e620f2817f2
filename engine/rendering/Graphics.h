#pragma once

namespace Engine
{

class Material;
class RenderTexture;

/// Full-picture drawing for image effects.
class Graphics
{
public:
    /// Replaces destination with source, drawn through material's shader when one is given (see Material:
    /// the ripple displaces and lights its ring on the copy, other shaders copy unchanged).
    static void Blit(const RenderTexture& source, const RenderTexture& destination,
                     const Material* material = nullptr);
};

} // namespace Engine
