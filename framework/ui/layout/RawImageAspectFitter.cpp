/*
 * Feeds the texture's proportions to the aspect-ratio fitter and selects its mode from the fitting
 * type. Awake must find both components before OnEnable fits once and starts listening for
 * geometry changes. OnDisable ends the listening with the stored id.
 */
#include "framework/ui/layout/RawImageAspectFitter.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Zemu::UI
{

void RawImageAspectFitter::Describe(Engine::TypeBuilder<RawImageAspectFitter>& type)
{
    using Engine::FieldAccess;
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RawImage>()
        .Requires<Engine::AspectRatioFitter>()
        .Field("type", &RawImageAspectFitter::type, {}, FieldAccess::Public)
        .Field("freeTextureWhenDestroyed", &RawImageAspectFitter::freeTextureWhenDestroyed, {},
               FieldAccess::Public);
}

void RawImageAspectFitter::Awake()
{
    m_aspectRatioFitter = GetComponent<Engine::AspectRatioFitter>();
    m_img = GetComponent<Engine::RawImage>();
}

void RawImageAspectFitter::UpdateFit()
{
    Engine::RawImage* image = m_img.Get();
    Engine::AspectRatioFitter* fitter = m_aspectRatioFitter.Get();
    Engine::Texture* texture = image ? image->GetTexture() : nullptr;
    if (!texture || !fitter)
        return;
    switch (type)
    {
    case FittingTypes::Stretch:
        // An enabled fitter would go on driving the rectangle and override the offsets set below.
        fitter->SetEnabled(false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform()))
        {
            // Zero offsets put the edges exactly on the anchors, so the area covered depends on
            // where the anchors are.
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        break;
    case FittingTypes::Fit:
        fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
        break;
    case FittingTypes::Fill:
        fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::EnvelopeParent);
        break;
    }
    // Converted before dividing to keep the fraction: 1920 by 1080 gives about 1.78, not 1.
    fitter->SetAspectRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

void RawImageAspectFitter::OnEnable()
{
    UpdateFit();
    // The callback captures this, so it must be removed before the object goes away; the id is
    // what identifies it then.
    if (Engine::RawImage* image = m_img.Get())
        m_geometryListener = image->RegisterDirtyVerticesCallback([this] { UpdateFit(); });
}

void RawImageAspectFitter::OnDisable()
{
    if (Engine::RawImage* image = m_img.Get())
        image->UnregisterDirtyVerticesCallback(m_geometryListener);
}

void RawImageAspectFitter::OnDestroy()
{
    // Takes the texture off the image; nothing here destroys the texture itself.
    if (Engine::RawImage* image = m_img.Get(); image && freeTextureWhenDestroyed)
        image->SetTexture(nullptr);
}

} // namespace Zemu::UI
