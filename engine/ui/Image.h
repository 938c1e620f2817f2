#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

class Sprite;

/// A UI graphic showing a sprite.
class Image : public Graphic
{
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    Texture* MainTexture() const override;

private:
    Ref<Sprite> m_sprite;
};

} // namespace Engine
