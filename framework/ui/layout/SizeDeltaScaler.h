#pragma once

#include "framework/ui/layout/SizeDependencies.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Engine
{
class CanvasScaler;
class RectTransform;
} // namespace Engine

namespace Zemu::UI
{

/// Corrects its rectangle's size once, at creation, for the difference between the screen's aspect ratio
/// and the reference aspect ratio of the canvas scaler above it, the way that scaler's match mode weighs
/// width and height.
class SizeDeltaScaler : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SizeDeltaScaler>& type);

    // Settings
    bool AdjustWidth() const { return m_adjustWidth; }
    void SetAdjustWidth(bool adjust) { m_adjustWidth = adjust; }
    bool AdjustHeight() const { return m_adjustHeight; }
    void SetAdjustHeight(bool adjust) { m_adjustHeight = adjust; }
    SizeDependencies Dependency() const { return m_dependency; }
    void SetDependency(SizeDependencies dependency) { m_dependency = dependency; }

    /// Scales the size by the ratio of the screen's aspect to the reference aspect, and logs the change.
    void AdjustSize();
    /// True when q lies within 1 % of 1.
    static bool AspectsMatch(float q);

protected:
    void Awake() override { AdjustSize(); }

private:
    Engine::Vector2 ScaledSize(Engine::Vector2 size, float q) const;

    bool m_adjustWidth = true;
    bool m_adjustHeight = true;
    SizeDependencies m_dependency = SizeDependencies::None;
    Engine::Ref<Engine::RectTransform> m_rt;
    Engine::Ref<Engine::CanvasScaler> m_scaler;
};

} // namespace Zemu::UI
