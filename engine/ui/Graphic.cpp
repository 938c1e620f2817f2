/*
 * Builds an element's mesh when something it depends on has changed, and works out its tint afresh
 * each time it is asked for. Setters and rect changes go through SetVerticesDirty, which queues an
 * active graphic with the UI system; Rebuild then clears the mesh, fills it and runs the mesh
 * effects over it. The tint stays out of the mesh, so a fade needs no rebuild. Hit tests use the
 * rectangle alone, not the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Material.h"

namespace Engine
{

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Base<Behaviour>()
        .Field("color", &Graphic::m_color)
        .Field("material", &Graphic::m_material)
        .Field("raycastTarget", &Graphic::m_raycastTarget);
}

void Graphic::SetColor(const Color& color)
{
    if (m_color == color)
        return;
    m_color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Material* material)
{
    m_material = material;
}

Color Graphic::TintColor() const
{
    // Returns before the division below, which a zero duration would break.
    if (m_tintDuration <= 0)
        return m_tintTo;
    double now = m_tintUnscaled ? Time::UnscaledTime() : Time::GameTime();
    auto progress = static_cast<float>((now - m_tintStart) / m_tintDuration);
    // The clamp holds the tint at its target once the fade is over. A 0.5 second fade begun at 2.0
    // gives 0.5 at 2.25 and stays at 1 from 2.5 on.
    return Color::Lerp(m_tintFrom, m_tintTo, Mathf::Clamp01(progress));
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // Read before the fields are overwritten, so a fade that interrupts another starts from the
    // tint reached so far and does not jump.
    Color from = TintColor();
    m_tintFrom = from;
    m_tintTo = useAlpha ? target : Color(target.r, target.g, target.b, from.a);
    m_tintStart = ignoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
    m_tintDuration = duration;
    m_tintUnscaled = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    Color from = TintColor();
    // The current red, green and blue become the target, so a colour fade still running stops
    // where it is.
    CrossFadeColor(Color(from.r, from.g, from.b, alpha), duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(const Vector2& screenPoint) const
{
    const RectTransform* rectTransform = GetRectTransform();
    return rectTransform && Raycast(screenPoint, Canvas::LocalToScreen(*rectTransform));
}

bool Graphic::Raycast(const Vector2& screenPoint, const Matrix4x4& localToScreen) const
{
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform)
        return false;
    // The point is taken back into the graphic's own space, so a rotated or scaled rectangle is
    // tested as it is drawn.
    Vector3 local = localToScreen.Inverse().MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0});
    return rectTransform->Rect().Contains({local.x, local.y});
}

RectTransform* Graphic::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const
{
    for (const SceneObject* object = GetSceneObject(); object; object = object->Parent())
        for (Canvas* canvas : object->GetComponents<Canvas>())
            if (canvas->Enabled())
                return canvas;
    return nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const
{
    const RectTransform* rectTransform = GetRectTransform();
    return rectTransform ? rectTransform->Rect() : Rect();
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty()
{
    if (RectTransform* rectTransform = GetRectTransform();
        rectTransform && GetSceneObject()->ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(*rectTransform);
}

void Graphic::SetVerticesDirty()
{
    // Set even while inactive, so the mesh is still known to be stale; queueing and callbacks wait
    // for an active graphic.
    m_verticesDirty = true;
    if (!IsActiveAndEnabled())
        return;
    UISystem::Current().RegisterForRebuild(*this);
    m_dirtyVertices.Invoke();
}

ListenerId Graphic::RegisterDirtyVerticesCallback(std::function<void()> callback)
{
    return m_dirtyVertices.Add(std::move(callback));
}

void Graphic::UnregisterDirtyVerticesCallback(ListenerId id)
{
    m_dirtyVertices.Remove(id);
}

void Graphic::Rebuild()
{
    // Cleared before the mesh is filled, so a change made during the build marks it dirty again.
    m_verticesDirty = false;
    m_mesh.Clear();
    OnPopulateMesh(m_mesh);
    for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>())
        if (effect->IsActiveAndEnabled())
            effect->ModifyMesh(m_mesh);
}

void Graphic::OnPopulateMesh(VertexHelper& helper)
{
    // The colour goes into the vertices, which is why SetColor must ask for a rebuild.
    helper.AddRect(GetPixelAdjustedRect(), Rect(0, 0, 1, 1), Color32(m_color));
}

void Graphic::OnEnable()
{
    UISystem::Current().Register(*this);
    SetAllDirty();
}

void Graphic::OnDisable()
{
    if (UISystem* system = UISystem::Find())
        system->Unregister(*this);
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange()
{
    SetVerticesDirty();
}

} // namespace Engine
