#pragma once

#include "framework/ui/colors/IndexedColor.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Engine
{
class Graphic;
}

namespace Zemu::Colors
{

/// Gives its object's UI graphic the colour of an indexed colour, and again at every palette switch.
class IndexedColor_Graphic : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<IndexedColor_Graphic>& type);

    IndexedColor& Color() { return m_color; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyColor(Engine::Color colour);

    IndexedColor m_color;
    Engine::Ref<Engine::Graphic> m_g;
};

} // namespace Zemu::Colors
