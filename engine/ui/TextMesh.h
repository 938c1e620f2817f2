#pragma once

namespace Engine
{

class TextLayout;
class VertexHelper;

/// Turns a laid-out text into a label's mesh: one quad per glyph or inline sprite, in parts by texture.
class TextMesh
{
public:
    static void Fill(VertexHelper& helper, const TextLayout& layout);
};

} // namespace Engine
