#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

#include <vector>

namespace Zemu::UI::Layout
{

/// Makes the layout controllers of its parent (layout groups and fitters) lay out again when it is enabled
/// and whenever its own rectangle's size changes.
class ParentLayoutNotifier : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ParentLayoutNotifier>& type);

    /// The parent's layout controllers of the last scan.
    const std::vector<Engine::Ref<Engine::Component>>& Layouts() const { return m_layouts; }
    /// Gathers the parent's layout controllers; none without a parent.
    void ScanParentLayoutControllers();

protected:
    void Awake() override { ScanParentLayoutControllers(); }
    void OnEnable() override { NotifyParent(); }
    void OnParentChanged() override { ScanParentLayoutControllers(); }
    void OnRectTransformDimensionsChange() override { NotifyParent(); }

    std::vector<Engine::Ref<Engine::Component>> m_layouts;

private:
    /// Asks each controller for its horizontal and then its vertical layout; a content-size fitter also
    /// recomputes.
    void NotifyParent();
};

} // namespace Zemu::UI::Layout
