/*
 * Keeps the lists of canvases and graphics, and turns queued changes into meshes and meshes into
 * batched triangles. PerformUpdate empties the layout queue and then the graphic queue;
 * DrawOverlay later walks the root canvases and feeds each graphic to Append. Append gathers
 * triangles in m_batch, which Flush sends to the context when the texture or clip changes and once
 * more at the end. The lists hold Refs, so each use checks that the object is still there.
 */
#include "engine/ui/UISystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Runtime.h"
#include "engine/rendering/DrawContext.h"
#include "engine/rendering/Material.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Prunes empty entries before looking for the item, so the list doesn't grow with dead ones. An
// item already present keeps its place, which matters where the order of the list counts.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item)
{
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& entry) { return entry.Get() == &item; }))
        list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item)
{
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

/// The box round the mesh's corners on screen.
Rect ScreenBounds(const VertexHelper& mesh, const Matrix4x4& localToScreen)
{
    // The first vertex seeds both corners; starting from a fixed point would stretch the box to
    // include it.
    Vector2 low, high;
    bool first = true;
    for (const UIVertex& vertex : mesh.Vertices())
    {
        Vector3 screen = localToScreen.MultiplyPoint3x4(vertex.position);
        Vector2 point(screen.x, screen.y);
        low = first ? point : Vector2::Min(low, point);
        high = first ? point : Vector2::Max(high, point);
        first = false;
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace

UISystem& UISystem::Current()
{
    return Runtime::Current().System<UISystem>();
}

UISystem* UISystem::Find()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<UISystem>() : nullptr;
}

void UISystem::Register(Canvas& canvas)
{
    AddOnce(m_canvases, canvas);
    EventSystem::Current();
}

void UISystem::Unregister(Canvas& canvas)
{
    Remove(m_canvases, canvas);
}

void UISystem::Register(Graphic& graphic)
{
    AddOnce(m_graphics, graphic);
}

void UISystem::Unregister(Graphic& graphic)
{
    Remove(m_graphics, graphic);
}

std::vector<Canvas*> UISystem::RootCanvases() const
{
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& entry : m_canvases)
        if (Canvas* canvas = entry.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    // Stability keeps list order among equals: canvases A, B, C with orders 1, 0, 1 come out as B,
    // A, C.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}

void UISystem::RegisterForRebuild(Graphic& graphic)
{
    // The id set answers whether a graphic is already queued without a search. It must be cleared
    // whenever the queue is emptied, or a graphic could never be queued again.
    if (m_queued.insert(graphic.InstanceId()).second)
        m_rebuildQueue.emplace_back(&graphic);
}

void UISystem::MarkLayoutForRebuild(RectTransform& rectTransform)
{
    AddOnce(m_layoutQueue, rectTransform);
}

void UISystem::PerformUpdate()
{
    m_graphicRebuilds = 0;
    m_layoutRebuilds = 0;
    // Loops over a copy so that a graphic registering or unregistering during a call can't
    // invalidate the iteration.
    for (const Ref<Graphic>& entry : std::vector<Ref<Graphic>>(m_graphics))
        if (Graphic* graphic = entry.Get(); graphic && graphic->WantsRebuild())
            graphic->SetVerticesDirty();

    m_rebuildingLayout = true;
    std::vector<Ref<RectTransform>> roots;
    // The queue is taken out before the pass, so a root marked while it runs waits for the next
    // update instead of changing the list being walked.
    roots.swap(m_layoutQueue);
    for (const Ref<RectTransform>& entry : roots)
        if (RectTransform* root = entry.Get())
        {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
            ++m_layoutRebuilds;
        }
    m_rebuildingLayout = false;

    // Meshes come after layout so that a graphic queued by the layout pass is still built in this
    // update.
    m_rebuildingGraphics = true;
    std::vector<Ref<Graphic>> queue;
    queue.swap(m_rebuildQueue);
    m_queued.clear();
    // Graphics that are gone, disabled or no longer dirty leave the queue without a rebuild.
    for (const Ref<Graphic>& entry : queue)
        if (Graphic* graphic = entry.Get();
            graphic && graphic->IsActiveAndEnabled() && graphic->IsVerticesDirty())
        {
            graphic->Rebuild();
            ++m_graphicRebuilds;
        }
    m_rebuildingGraphics = false;
}

void UISystem::RebuildLayout()
{
    PerformUpdate();
}

void UISystem::DrawOverlay(DrawContext& context)
{
    m_graphicsDrawn = 0;
    m_batches = 0;
    for (Canvas* canvas : RootCanvases())
        CanvasWalker::Walk(*canvas, [&](Graphic& graphic, const CanvasWalker::State& state)
                           { Append(context, graphic, state); });
    // No later graphic will push out the last batch, so it is sent here.
    Flush(context);
}

// Every early return comes before m_batch is touched, so a skipped graphic doesn't split the batch
// its neighbours share.
void UISystem::Append(DrawContext& context, Graphic& graphic, const CanvasWalker::State& state)
{
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.CurrentIndexCount() == 0)
        return;
    const Material* material = graphic.MaterialForRendering();
    Color multiply = graphic.TintColor() * (material ? material->MainColor() : Color::White());
    if (multiply.a * state.alpha <= 0)
        return;
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
    // A graphic that isn't maskable draws without a clip, even inside a mask, and so can't share a
    // batch with clipped ones.
    std::optional<Rect> clip = maskable && maskable->Maskable() ? state.clip : std::nullopt;
    if (clip && (clip->width <= 0 || clip->height <= 0))
        return;
    bool gradient = material && material->Shader() == Material::GRADIENT_SHADER;
    Color bottom = gradient ? material->ColorOr("_Color1", Color::White()) : Color::White();
    Color top = gradient ? material->ColorOr("_Color2", Color::White()) : Color::White();
    Rect rect = graphic.GetPixelAdjustedRect();
    if (clip && !clip->Overlaps(ScreenBounds(mesh, state.localToScreen)))
        return;
    for (const VertexHelper::Part& part : mesh.Parts())
    {
        const Texture* texture = part.texture ? part.texture : graphic.MainTexture();
        if (m_batch.texture != texture || m_batch.clip != clip)
        {
            Flush(context);
            m_batch.texture = texture;
            m_batch.clip = clip;
        }
        // The mesh's whole vertex list is added for each part, so one offset fits all of the
        // part's indices: with 8 vertices already in the batch, index 2 becomes 10.
        auto base = static_cast<int>(m_batch.vertices.size());
        for (const UIVertex& vertex : mesh.Vertices())
        {
            Vector3 screen = state.localToScreen.MultiplyPoint3x4(vertex.position);
            Color color = Color(vertex.color) * multiply;
            // The blend runs from _Color1 at the rectangle's bottom to _Color2 at its top: with
            // YMin 10 and height 20, a vertex at y 15 gets 0.25. A rectangle without height takes
            // the bottom colour and avoids dividing by zero.
            if (gradient)
                color *= Color::Lerp(bottom, top,
                                     rect.height > 0 ? (vertex.position.y - rect.YMin()) / rect.height : 0);
            color.a *= state.alpha;
            m_batch.vertices.push_back({{screen.x, screen.y}, color, {vertex.uv0.x, vertex.uv0.y}});
        }
        for (std::size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
            m_batch.indices.push_back(base + mesh.Indices()[i]);
    }
    ++m_graphicsDrawn;
}

// Only the geometry is cleared; the texture and clip stay as the key the next part is compared
// with. An empty batch sends nothing and isn't counted.
void UISystem::Flush(DrawContext& context)
{
    if (!m_batch.indices.empty())
    {
        context.SetClipRect(m_batch.clip);
        context.DrawTriangles(m_batch.vertices, m_batch.indices, m_batch.texture);
        ++m_batches;
    }
    m_batch.vertices.clear();
    m_batch.indices.clear();
}

} // namespace Engine
