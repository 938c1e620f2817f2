#pragma once

#include "framework/ui/colors/IndexedColor.h"
#include "framework/ui/controls/XButtonStates.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Zemu::UI
{
class XButton;
}

namespace Zemu::Colors
{

/// Gives colour steps of its button's state animations the colours of indexed colours, and again at every
/// palette switch.
class IndexedColor_XButton : public Engine::Behaviour
{
public:
    /// An indexed colour for one step: the target colour of the step at position animationIndex among the
    /// steps of the look state, in UIAnimationState::IterateAnimations order.
    struct XButtonColor
    {
        static void Describe(Engine::TypeBuilder<XButtonColor>& type);

        UI::XButtonStates state = UI::XButtonStates::Standard;
        int animationIndex = 0;
        std::shared_ptr<IndexedColor> color = std::make_shared<IndexedColor>();
    };

    static void Describe(Engine::TypeBuilder<IndexedColor_XButton>& type);

    std::vector<XButtonColor>& Colors() { return m_colors; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Sets the step's target colour (ignored with a warning past the state's steps) and shows it at once
    /// when the button's current look has finished animating.
    void ApplyColor(const XButtonColor& entry, Engine::Color colour);

    std::vector<XButtonColor> m_colors;
    Engine::Ref<UI::XButton> m_button;
    std::vector<std::pair<std::shared_ptr<IndexedColor>, Engine::ListenerId>> m_listeners;
};

} // namespace Zemu::Colors
