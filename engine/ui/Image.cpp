/*
 * Builds the triangles that show a sprite. OnPopulateMesh leaves an image without a sprite to the
 * base graphic and otherwise picks a builder by type. Simple and filled images draw inside
 * DrawingRect, which may be narrowed to the sprite's aspect; sliced and tiled ones cut the full
 * pixel-adjusted rectangle with Slice and emit it through AddPieces. Bars are single quads, pies
 * are fans from AddSector, whose outline points come from Exit. Setters only store state and mark
 * it dirty, so the mesh follows at a later rebuild.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine
{
namespace
{

/// Quads more than this are not drawn for a tiled middle (tiles too small to see).
constexpr int MAX_TILES = 10000;
// Smaller direction components count as parallel to an edge. The float cosine of 90 degrees comes
// out tiny rather than 0, and dividing by it would give a meaningless distance.
constexpr float DIRECTION_EPSILON = 1e-6f;

/// The sprite's rectangle in texture coordinates; the whole texture without a sprite.
Rect OuterUv(const Sprite* sprite)
{
    const Texture* texture = sprite ? sprite->GetTexture() : nullptr;
    // A zero-sized texture would divide by zero below. Past this test the sprite is known to be
    // non-null, since the texture came from it.
    if (!texture || texture->Width() == 0 || texture->Height() == 0)
        return {0, 0, 1, 1};
    auto width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    const Rect& rect = sprite->TextureRect();
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

/// Where the rectangle's edges and the border lines lie on one axis, and the matching texture coordinates.
struct Cuts
{
    // Piece i of an axis lies between entries i and i + 1, so four cuts bound three pieces.
    float positions[4];
    float uvs[4];
};

/// The cuts of [low, high] by borders near and far (canvas units), scaled down together when they do not fit,
/// mapped to the texture coordinates [uvLow, uvHigh] and texture borders of uvNear and uvFar.
Cuts Cut(float low, float high, float nearBorder, float farBorder, float uvLow, float uvHigh, float uvNear,
         float uvFar)
{
    float size = high - low;
    // Borders of 30 and 10 on a size of 20 get fit 0.5 and become 15 and 5, leaving an empty
    // middle. Texture borders are not scaled, so the whole border picture is squeezed in. The
    // second test avoids dividing by zero when size is negative and there are no borders.
    if (nearBorder + farBorder > size && nearBorder + farBorder > 0)
    {
        float fit = size / (nearBorder + farBorder);
        nearBorder *= fit;
        farBorder *= fit;
    }
    return {{low, low + nearBorder, high - farBorder, high}, {uvLow, uvLow + uvNear, uvHigh - uvFar, uvHigh}};
}

/// The nine pieces of a rectangle sliced along a sprite's border.
struct Slices
{
    Cuts across;
    Cuts up;

    /// Piece (column, row), each 0..2 from the lower left, and its texture coordinates.
    Rect Piece(int column, int row) const
    {
        return Rect::MinMaxRect(across.positions[column], up.positions[row], across.positions[column + 1],
                                up.positions[row + 1]);
    }
    Rect PieceUv(int column, int row) const
    {
        return Rect::MinMaxRect(across.uvs[column], up.uvs[row], across.uvs[column + 1], up.uvs[row + 1]);
    }
};

/// rect sliced by sprite's border, scale canvas units per sprite pixel.
Slices Slice(const Sprite& sprite, const Rect& rect, float scale)
{
    const Texture* texture = sprite.GetTexture();
    Rect uv = OuterUv(&sprite);
    // Used as x left, y bottom, z right and w top, in sprite pixels. Scaled by scale they give
    // positions, divided by the texture size they give texture coordinates.
    Vector4 border = sprite.Border();
    auto width = texture ? static_cast<float>(texture->Width()) : 1.0f;
    auto height = texture ? static_cast<float>(texture->Height()) : 1.0f;
    return {Cut(rect.XMin(), rect.XMax(), border.x * scale, border.z * scale, uv.XMin(), uv.XMax(),
                border.x / width, border.z / width),
            Cut(rect.YMin(), rect.YMax(), border.y * scale, border.w * scale, uv.YMin(), uv.YMax(),
                border.y / height, border.w / height)};
}

/// The pieces of slices, the middle one too when withMiddle.
void AddPieces(VertexHelper& helper, const Slices& slices, const Color32& color, bool withMiddle)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (withMiddle || row != 1 || column != 1)
                helper.AddRect(slices.Piece(column, row), slices.PieceUv(column, row), color);
}

/// The point where the ray from center along degrees leaves rect.
Vector2 Exit(const Rect& rect, const Vector2& center, float degrees)
{
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 direction(std::cos(radians), std::sin(radians));
    // The nearest edge the ray heads for wins. From the lower left corner of a 100 by 50 rectangle
    // at 45 degrees the top is 70.7 away and the right side 141.4, so the ray leaves at (50, 50).
    float reach = std::numeric_limits<float>::infinity();
    if (direction.x > DIRECTION_EPSILON)
        reach = std::min(reach, (rect.XMax() - center.x) / direction.x);
    if (direction.x < -DIRECTION_EPSILON)
        reach = std::min(reach, (rect.XMin() - center.x) / direction.x);
    if (direction.y > DIRECTION_EPSILON)
        reach = std::min(reach, (rect.YMax() - center.y) / direction.y);
    if (direction.y < -DIRECTION_EPSILON)
        reach = std::min(reach, (rect.YMin() - center.y) / direction.y);
    // A center on an edge with the ray pointing outwards can give a distance slightly below 0
    // through rounding; the point then stays at the center.
    return center + direction * std::max(reach, 0.0f);
}

/// The part of rect swept from start by span degrees round center (clockwise: towards smaller angles), as a
/// fan of triangles.
void AddSector(VertexHelper& helper, const Rect& rect, const Rect& uv, const Color32& color,
               const Vector2& center, float start, float span, bool clockwise)
{
    float turn = clockwise ? -1.0f : 1.0f;
    // Outline points, each with the degrees swept from start to reach it.
    std::vector<std::pair<float, Vector2>> edge{{0.0f, Exit(rect, center, start)}};
    for (const Vector2& corner :
         {rect.Min(), Vector2(rect.XMax(), rect.YMin()), rect.Max(), Vector2(rect.XMin(), rect.YMax())})
    {
        Vector2 offset = corner - center;
        // A corner that coincides with the center, as in a quarter fill, has no direction and is
        // not an outline point.
        if (offset.SqrMagnitude() < 1e-10f)
            continue;
        float angle = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
        // Degrees from start to the corner in the turning direction, wrapped into 0..360. Adding
        // 720 keeps the operand of fmod positive, whose result would otherwise be negative.
        // Clockwise from 90, a corner at 45 lies 45 along.
        float along = std::fmod(turn * (angle - start) + 720.0f, 360.0f);
        // Only corners strictly inside the sweep are added; without them the fan would cut
        // straight across. Those at either end coincide with the exit points, and the margin
        // absorbs rounding.
        if (along > 1e-3f && along < span - 1e-3f)
            edge.emplace_back(along, corner);
    }
    edge.emplace_back(span, Exit(rect, center, start + turn * span));
    // Corners were visited in a fixed order, but the fan needs neighbours in sweep order.
    std::sort(edge.begin(), edge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Texture coordinates follow the position in the full rectangle, so the picture stays put
    // while the fill changes.
    auto uvAt = [&](const Vector2& point)
    {
        return Vector2(uv.x + (point.x - rect.x) / rect.width * uv.width,
                       uv.y + (point.y - rect.y) / rect.height * uv.height);
    };
    // Triangle indices are relative to this center vertex, as the helper may already hold others.
    int first = helper.CurrentVertCount();
    helper.AddVert({center.x, center.y, 0}, color, uvAt(center));
    for (const auto& [along, point] : edge)
        helper.AddVert({point.x, point.y, 0}, color, uvAt(point));
    auto points = static_cast<int>(edge.size());
    // Outline points sit at first + 1 onwards, so n points make n - 1 triangles.
    for (int i = 1; i < points; ++i)
        helper.AddTriangle(first, first + i, first + i + 1);
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<MaskableGraphic>()
        .Field("sprite", &Image::m_sprite)
        .Field("type", &Image::m_type)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("fillCenter", &Image::m_fillCenter)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier);
}

Sprite* Image::GetSprite() const
{
    return m_sprite.Get();
}

void Image::SetSprite(Sprite* sprite)
{
    if (m_sprite.Get() == sprite)
        return;
    m_sprite = sprite;
    // More than the vertices change: the texture and the preferred size also come from the sprite.
    SetAllDirty();
}

Texture* Image::MainTexture() const
{
    Sprite* sprite = m_sprite.Get();
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetType(Type type)
{
    m_type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    m_preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill)
{
    m_fillCenter = fill;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier)
{
    // The floor keeps the divisor in BorderScale from becoming zero or negative through this
    // setter.
    m_pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    m_fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin)
{
    m_fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    // Clamped before the comparison, so setting 1.5 on a full image causes no rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount == m_fillAmount)
        return;
    m_fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise)
{
    m_fillClockwise = clockwise;
    SetVerticesDirty();
}

Vector2 Image::SpriteSize() const
{
    const Sprite* sprite = m_sprite.Get();
    if (!sprite)
        return Vector2::Zero();
    // A sprite 64 pixels wide at 200 pixels per unit is 32 canvas units wide.
    return sprite->TextureRect().Size() * (REFERENCE_PIXELS_PER_UNIT / sprite->PixelsPerUnit());
}

void Image::OnPopulateMesh(VertexHelper& helper)
{
    // The builders below dereference the sprite without a check and rely on this test.
    if (!m_sprite)
    {
        Graphic::OnPopulateMesh(helper);
        return;
    }
    switch (m_type)
    {
    case Type::Simple:
        PopulateSimple(helper);
        return;
    case Type::Sliced:
        PopulateSliced(helper);
        return;
    case Type::Tiled:
        PopulateTiled(helper);
        return;
    case Type::Filled:
        PopulateFilled(helper);
        return;
    }
}

Rect Image::DrawingRect() const
{
    Rect rect = GetPixelAdjustedRect();
    Vector2 size = SpriteSize();
    // Empty sizes have no aspect and would divide by zero below.
    if (!m_preserveAspect || size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const RectTransform* rectTransform = GetRectTransform();
    Vector2 pivot = rectTransform ? rectTransform->Pivot() : Vector2(0.5f, 0.5f);
    float aspect = size.x / size.y;
    // The rectangle is too wide for the sprite, so the width shrinks and the pivot divides the
    // spare part: 200 by 100 with aspect 1 becomes 100 wide, moved by 50 at pivot 0.5.
    if (rect.width / rect.height > aspect)
    {
        float width = rect.height * aspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    else
    {
        float height = rect.width / aspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

void Image::PopulateSimple(VertexHelper& helper) const
{
    helper.AddRect(DrawingRect(), OuterUv(m_sprite.Get()), Color32(GetColor()));
}

void Image::PopulateSliced(VertexHelper& helper) const
{
    AddPieces(helper, Slice(*m_sprite.Get(), GetPixelAdjustedRect(), BorderScale()), Color32(GetColor()),
              m_fillCenter);
}

void Image::PopulateTiled(VertexHelper& helper) const
{
    const Sprite& sprite = *m_sprite.Get();
    float scale = BorderScale();
    Slices slices = Slice(sprite, GetPixelAdjustedRect(), scale);
    Color32 color(GetColor());
    // The edges stretch like a sliced image's; the middle repeats at the sprite's own size.
    AddPieces(helper, slices, color, false);
    if (!m_fillCenter)
        return;
    Rect middle = slices.Piece(1, 1), middleUv = slices.PieceUv(1, 1);
    Vector4 border = sprite.Border();
    // One tile is the sprite without its borders: 64 pixels with borders of 16 give 32 at scale 1.
    float tileWidth = (sprite.TextureRect().width - border.x - border.z) * scale;
    float tileHeight = (sprite.TextureRect().height - border.y - border.w) * scale;
    // A tile size of 0 would keep the loops below from advancing.
    if (tileWidth <= 0 || tileHeight <= 0 || middle.width <= 0 || middle.height <= 0)
        return;
    // Rounding up counts the cut-off tiles too. A 320 by 320 middle with tiles of 3 needs 107 *
    // 107 = 11449 quads, so one stretched quad is drawn instead.
    if (std::ceil(middle.width / tileWidth) * std::ceil(middle.height / tileHeight) > MAX_TILES)
    {
        helper.AddRect(middle, middleUv, color);
        return;
    }
    for (float y = middle.YMin(); y < middle.YMax(); y += tileHeight)
        for (float x = middle.XMin(); x < middle.XMax(); x += tileWidth)
        {
            // The last tile of a row or column is trimmed, and its texture part by the same ratio:
            // 80 units with tiles of 32 give 32, 32 and 16, the last showing half the tile.
            float right = std::min(x + tileWidth, middle.XMax()),
                  top = std::min(y + tileHeight, middle.YMax());
            helper.AddRect(Rect::MinMaxRect(x, y, right, top),
                           Rect(middleUv.x, middleUv.y, middleUv.width * (right - x) / tileWidth,
                                middleUv.height * (top - y) / tileHeight),
                           color);
        }
}

float Image::BorderScale() const
{
    // At 100 pixels per unit and multiplier 2 this is 0.5, so a border of 16 pixels takes 8 units.
    return REFERENCE_PIXELS_PER_UNIT / (m_sprite->PixelsPerUnit() * m_pixelsPerUnitMultiplier);
}

void Image::PopulateFilled(VertexHelper& helper) const
{
    if (m_fillAmount <= 0)
        return;
    Rect rect = DrawingRect(), uv = OuterUv(m_sprite.Get());
    Color32 color(GetColor());
    float amount = m_fillAmount;
    int origin = m_fillOrigin;
    switch (m_fillMethod)
    {
    case FillMethod::Horizontal:
    {
        // Quad and texture are cut by the same fraction, so the sprite is uncovered rather than
        // squashed. A width of 200 at 0.25 shows 50 units; origins other than 1 start at the left.
        float cut = rect.width * amount, uvCut = uv.width * amount;
        bool fromRight = origin == 1;
        helper.AddRect(Rect(fromRight ? rect.XMax() - cut : rect.x, rect.y, cut, rect.height),
                       Rect(fromRight ? uv.XMax() - uvCut : uv.x, uv.y, uvCut, uv.height), color);
        return;
    }
    case FillMethod::Vertical:
    {
        float cut = rect.height * amount, uvCut = uv.height * amount;
        bool fromTop = origin == 1;
        helper.AddRect(Rect(rect.x, fromTop ? rect.YMax() - cut : rect.y, rect.width, cut),
                       Rect(uv.x, fromTop ? uv.YMax() - uvCut : uv.y, uv.width, uvCut), color);
        return;
    }
    case FillMethod::Radial90:
    {
        const Vector2 corners[] = {
            rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
        // The lower angle of the quarter that opens into the rectangle from each corner, in the
        // order of corners: 0 to 90 from the bottom left, -90 to 0 from the top left.
        const float starts[] = {0, -90, 180, 90};
        // SetFillOrigin stores its value unchecked, so the index is limited here.
        int at = std::clamp(origin, 0, 3);
        // A clockwise sweep runs towards smaller angles and so begins at the upper end: from the
        // bottom left at amount 0.5 it goes from 90 down to 45.
        float start = starts[at] + (m_fillClockwise ? 90.0f : 0.0f);
        AddSector(helper, rect, uv, color, corners[at], start, 90 * amount, m_fillClockwise);
        return;
    }
    case FillMethod::Radial180:
    {
        Vector2 middle = rect.Center();
        const Vector2 centers[] = {{middle.x, rect.YMin()},
                                   {rect.XMin(), middle.y},
                                   {middle.x, rect.YMax()},
                                   {rect.XMax(), middle.y}};
        // The half turn facing inwards from each edge's middle, such as 0 to 180 from the bottom;
        // clockwise fills begin at its far end.
        const float starts[] = {0, -90, 180, 90};
        int at = std::clamp(origin, 0, 3);
        float start = starts[at] + (m_fillClockwise ? 180.0f : 0.0f);
        AddSector(helper, rect, uv, color, centers[at], start, 180 * amount, m_fillClockwise);
        return;
    }
    case FillMethod::Radial360:
    {
        // A full turn begins and ends at the same angle, so both directions share the start.
        // Origin 0 clockwise at 0.25 sweeps from -90 to -180, the lower left quarter.
        const float starts[] = {-90, 0, 90, 180};
        AddSector(helper, rect, uv, color, rect.Center(), starts[std::clamp(origin, 0, 3)], 360 * amount,
                  m_fillClockwise);
        return;
    }
    }
}

} // namespace Engine
