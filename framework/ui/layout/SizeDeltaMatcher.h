#pragma once

#include "framework/ui/layout/MonitoredRectTransform.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Zemu::UI
{

/// Keeps its size on the chosen axes at another rectangle's size plus a spacing, at least a minimum,
/// following that rectangle's changes while enabled.
class SizeDeltaMatcher : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SizeDeltaMatcher>& type);

    Engine::RectTransform* Rt() const;
    MonitoredRectTransform* ToMatch() const { return m_toMatch.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Takes rect's size on the matched axes; warns for a missing rect or its own.
    void Match(Engine::RectTransform* rect);

    Engine::Ref<MonitoredRectTransform> m_toMatch;
    bool m_matchX = false;
    float m_minSizeX = 0;
    float m_spacingX = 0;
    bool m_matchY = false;
    float m_minSizeY = 0;
    float m_spacingY = 0;
};

} // namespace Zemu::UI
