#pragma once

#include "framework/ui/colors/IColorable.h"

#include "engine/core/Behaviour.h"

namespace Zemu::UI
{

/// Gives the UI graphic on its object the colours broadcast to its group. A colourable of group -1 is
/// reached only by broadcasts to every group.
class ColorableGraphic : public Engine::Behaviour, public IColorable
{
public:
    static void Describe(Engine::TypeBuilder<ColorableGraphic>& type);

    int Group() const override { return m_group; }
    void SetGroup(int group) { m_group = group; }
    void SetColor(const Engine::Color& color, int group = -1) override;

private:
    int m_group = -1;
};

} // namespace Zemu::UI
