#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerId.h"

#include <cstdint>

namespace Engine
{
class AspectRatioFitter;
class RawImage;
} // namespace Engine

namespace Zemu::UI
{

/// Keeps its raw image at its texture's aspect through the aspect-ratio fitter beside it: fitted inside the
/// parent, covering it, or stretched over it; again whenever the image's geometry changes.
class RawImageAspectFitter : public Engine::Behaviour
{
public:
    enum class FittingTypes : std::int32_t
    {
        Fit = 0,
        Fill = 1,
        Stretch = 2,
    };

    static void Describe(Engine::TypeBuilder<RawImageAspectFitter>& type);

    /// Nothing while the image has no texture.
    void UpdateFit();
    Engine::RawImage* Image() const { return m_img.Get(); }

    FittingTypes type = FittingTypes::Fit;
    bool freeTextureWhenDestroyed = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::AspectRatioFitter> m_aspectRatioFitter;
    Engine::Ref<Engine::RawImage> m_img;
    Engine::ListenerId m_geometryListener;
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::RawImageAspectFitter::FittingTypes, Fit, Fill, Stretch)
