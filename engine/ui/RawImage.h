#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

/// A UI graphic showing a whole texture.
class RawImage : public Graphic
{
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    Texture* MainTexture() const override;

private:
    Ref<Texture> m_texture;
};

} // namespace Engine
