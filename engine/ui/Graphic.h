#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/VertexHelper.h"

#include <functional>

namespace Engine
{

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

/// A drawable UI element: it builds a mesh in its rect transform's space when marked dirty (OnPopulateMesh,
/// then the mesh effects on its object in component order), and its canvas draws that mesh every frame,
/// tinted by its colour, its material's colour, a tint that selectables fade, and the alpha of the canvas
/// groups above it. Graphics that are raycast targets catch the pointer.
class Graphic : public Behaviour
{
public:
    Graphic();
    ~Graphic() override;

    static void Describe(TypeBuilder<Graphic>& type);

    // Look
    const Color& GetColor() const { return m_color; }
    /// Marks the vertices for rebuild when the colour changes.
    virtual void SetColor(const Color& color);
    /// The material drawn with, or null (the default look). Its "_Color" tints; the gradient shader tints
    /// from "_Color1" at the bottom of the rectangle to "_Color2" at the top.
    Material* GetMaterial() const { return m_material.Get(); }
    void SetMaterial(Material* material);
    /// The material drawing uses: by default GetMaterial().
    virtual Material* MaterialForRendering() const { return GetMaterial(); }
    /// The texture the mesh draws with, or null for plain colour.
    virtual Texture* MainTexture() const { return nullptr; }

    // Tint (the selectables' colour transitions)
    /// The tint now, white by default.
    Color TintColor() const;
    /// Fades the tint to target over duration seconds (unscaled time when ignoreTimeScale); without useAlpha
    /// the tint's alpha stays. A duration of 0 or less sets it at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    /// Fades the tint's alpha alone.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Raycasting
    /// True by default: the graphic catches the pointer.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    /// True when screenPoint (pixels, origin bottom-left) lies on the graphic's rectangle as its canvas shows
    /// it.
    bool Raycast(const Vector2& screenPoint) const;
    /// The same where localToScreen maps the graphic's space to the screen.
    virtual bool Raycast(const Vector2& screenPoint, const Matrix4x4& localToScreen) const;

    // Place
    /// The object's transform when it is a rect transform, else null.
    RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas on the object or above it, or null.
    Canvas* GetCanvas() const;
    /// The rectangle in the rect transform's space (empty without a rect transform).
    Rect GetPixelAdjustedRect() const;

    // Rebuilding
    /// Marks layout and vertices for rebuild (the material is read while drawing).
    void SetAllDirty();
    /// Asks the layout system to lay out the rectangle again.
    virtual void SetLayoutDirty();
    /// Asks for the mesh to be built again before the next drawing, and raises the dirty-vertices callbacks.
    virtual void SetVerticesDirty();
    bool IsVerticesDirty() const { return m_verticesDirty; }
    /// Adds a callback raised whenever the vertices are marked for rebuild.
    ListenerId RegisterDirtyVerticesCallback(std::function<void()> callback);
    void UnregisterDirtyVerticesCallback(ListenerId id);
    /// Builds the mesh now.
    void Rebuild();
    /// The mesh last built.
    const VertexHelper& Mesh() const { return m_mesh; }
    /// Engine: true when the graphic must be built again for a reason it sees itself (a new pixel scale).
    virtual bool WantsRebuild() const { return false; }

protected:
    /// Fills the mesh: by default one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& helper);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    Color m_color = Color::White();
    Ref<Material> m_material;
    bool m_raycastTarget = true;

    VertexHelper m_mesh;
    bool m_verticesDirty = true;
    Event<> m_dirtyVertices;

    Color m_tintFrom = Color::White();
    Color m_tintTo = Color::White();
    double m_tintStart = 0;
    float m_tintDuration = 0;
    bool m_tintUnscaled = false;
};

} // namespace Engine
