#pragma once

#include "engine/ui/Graphic.h"

namespace Engine
{

/// A graphic that rectangle masks above it cut (RectMask2D): its drawing and its raycasts stop at their
/// edges.
class MaskableGraphic : public Graphic
{
public:
    static void Describe(TypeBuilder<MaskableGraphic>& type);

    /// True by default; false ignores the masks.
    bool Maskable() const { return m_maskable; }
    void SetMaskable(bool maskable) { m_maskable = maskable; }

private:
    bool m_maskable = true;
};

} // namespace Engine
