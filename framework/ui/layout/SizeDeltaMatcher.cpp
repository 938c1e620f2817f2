/*
 * Copies the size of a monitored rectangle onto its own, axis by axis. Enabling matches once and
 * then subscribes Match to the monitor's change event, so later changes arrive through the same
 * method; disabling unsubscribes it. Match reads the other rectangle's measured size but writes
 * its own size delta.
 */
#include "framework/ui/layout/SizeDeltaMatcher.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zemu::UI
{

void SizeDeltaMatcher::Describe(Engine::TypeBuilder<SizeDeltaMatcher>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_toMatch", &SizeDeltaMatcher::m_toMatch)
        .Field("_matchX", &SizeDeltaMatcher::m_matchX)
        .Field("_minSizeX", &SizeDeltaMatcher::m_minSizeX)
        .Field("_spacingX", &SizeDeltaMatcher::m_spacingX)
        .Field("_matchY", &SizeDeltaMatcher::m_matchY)
        .Field("_minSizeY", &SizeDeltaMatcher::m_minSizeY)
        .Field("_spacingY", &SizeDeltaMatcher::m_spacingY);
}

Engine::RectTransform* SizeDeltaMatcher::Rt() const
{
    return dynamic_cast<Engine::RectTransform*>(GetTransform());
}

void SizeDeltaMatcher::OnEnable()
{
    MonitoredRectTransform* toMatch = m_toMatch.Get();
    if (!toMatch)
        return;
    // Matching at once picks up changes made while this component was not subscribed.
    Match(toMatch->RectTransform());
    toMatch->onChanged.Add(this, &SizeDeltaMatcher::Match);
}

void SizeDeltaMatcher::OnDisable()
{
    if (MonitoredRectTransform* toMatch = m_toMatch.Get())
        toMatch->onChanged.Remove(this, &SizeDeltaMatcher::Match);
}

void SizeDeltaMatcher::Match(Engine::RectTransform* rect)
{
    std::string prefix = Extensions::ObjectExtensions::GetDebugPrefix(*this);
    Engine::RectTransform* own = Rt();
    if (!rect)
    {
        Engine::Log::Warning(prefix + " To match not assigned!", this);
        return;
    }
    if (rect == own)
    {
        Engine::Log::Warning(prefix + " No need to match self!", this);
        return;
    }
    if (!own)
        return;
    // Starting from the current size delta leaves an unmatched axis as it was.
    Engine::Vector2 size = own->SizeDelta();
    // With minimum 100 and spacing 10, a width of 80 gives 90, raised to 100; a width of 120 gives
    // 130.
    if (m_matchX)
        size.x = std::max(m_minSizeX, rect->Rect().width + m_spacingX);
    if (m_matchY)
        size.y = std::max(m_minSizeY, rect->Rect().height + m_spacingY);
    own->SetSizeDelta(size);
}

} // namespace Zemu::UI
