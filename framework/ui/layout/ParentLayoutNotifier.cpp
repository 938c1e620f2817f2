/*
 * Caches the parent's layout controllers and runs them directly instead of marking them for a
 * later pass. The scan must come before the notification, which holds because Awake scans and
 * OnEnable notifies. A controller added to the same parent afterwards is not notified until the
 * next scan.
 */
#include "framework/ui/layout/ParentLayoutNotifier.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutController.h"

namespace Zemu::UI::Layout
{

void ParentLayoutNotifier::Describe(Engine::TypeBuilder<ParentLayoutNotifier>& type)
{
    type.Base<Engine::Behaviour>();
}

void ParentLayoutNotifier::ScanParentLayoutControllers()
{
    // Cleared before the parent check so that a detached object drops its old controllers.
    m_layouts.clear();
    Engine::Transform* parent = GetTransform()->Parent();
    if (!parent)
        return;
    for (Engine::Component* component : parent->GetSceneObject()->Components())
        if (dynamic_cast<Engine::ILayoutController*>(component))
            m_layouts.emplace_back(component);
}

void ParentLayoutNotifier::NotifyParent()
{
    // Looked up by name once and kept for all instances.
    static const Engine::MethodInfo* recompute =
        Engine::TypeInfo::Of<Engine::ContentSizeFitter>().Method("SetDirty");
    for (const Engine::Ref<Engine::Component>& layout : m_layouts)
    {
        Engine::Component* component = layout.Get();
        // An empty reference makes this cast null too, so it is skipped.
        auto* controller = dynamic_cast<Engine::ILayoutController*>(component);
        if (!controller)
            continue;
        controller->SetLayoutHorizontal();
        controller->SetLayoutVertical();
        if (recompute && dynamic_cast<Engine::ContentSizeFitter*>(component))
            recompute->Invoke(*component);
    }
}

} // namespace Zemu::UI::Layout
