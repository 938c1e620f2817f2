#pragma once

#include "framework/ui/animation/UIAnimation_CanvasGroup.h"
#include "framework/ui/animation/UIAnimation_GradientEffect.h"
#include "framework/ui/animation/UIAnimation_Image.h"
#include "framework/ui/animation/UIAnimation_RawImage.h"
#include "framework/ui/animation/UIAnimation_RectTransform.h"
#include "framework/ui/animation/UIAnimation_TextLabel.h"
#include "framework/ui/animation/UIAnimation_Transform.h"

#include "engine/reflection/TypeInfo.h"

#include <array>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Zemu::UI::Animation
{

/// A named look of a UI element: animation steps, one list per kind of target component. Switching to it
/// prepares its steps; updating advances them all until each has reached its target.
class UIAnimationState
{
public:
    /// The component kinds the lists drive, in list order: transform, UI rectangle, image, rich-text label,
    /// canvas group, gradient effect, raw image.
    static const std::array<std::type_index, 7> SUPPORTED_COMPONENTS;

    UIAnimationState() = default;
    explicit UIAnimationState(std::string stateName) : name(std::move(stateName)) {}
    /// The renameable flag is an editor hint and is not kept.
    UIAnimationState(std::string stateName, bool renameable) : name(std::move(stateName))
    {
        (void)renameable;
    }

    static void Describe(Engine::TypeBuilder<UIAnimationState>& type);

    // Reading
    bool IsFinished() const { return m_isFinished; }
    /// The longest time left of its steps; 0 without steps.
    float TimeUntilCompletion() const;
    /// The seven lists in list order, as lists of steps.
    std::array<std::vector<UIAnimation_Base<>*>, 7> ALL_ANIMATIONS();
    /// Every step of the first list in order, then of the second, and so on.
    std::vector<UIAnimation_Base<>*> IterateAnimations();
    std::vector<const UIAnimation_Base<>*> IterateAnimations() const;

    // Running
    /// Prepares every step in IterateAnimations order; the state then runs.
    void PrepareAnimation();
    /// Advances every step by one frame; true when all have finished (at once when already finished).
    bool Update(bool useUnscaledTime);
    /// Jumps every step to its target.
    void Finish();

    // Settings
    std::string name;
    std::vector<UIAnimation_Transform> anims_Transform;
    std::vector<UIAnimation_RectTransform> anims_RectTransform;
    std::vector<UIAnimation_Image> anims_Image;
    std::vector<UIAnimation_TextLabel> anims_TextLabel;
    std::vector<UIAnimation_CanvasGroup> anims_CanvasGroup;
    std::vector<UIAnimation_GradientEffect> anims_GradientEffect;
    std::vector<UIAnimation_RawImage> anims_RawImage;

private:
    /// Calls visit on each of the seven lists of self, in list order.
    template <class Self, class Visit>
    static void VisitLists(Self& self, Visit&& visit)
    {
        visit(self.anims_Transform);
        visit(self.anims_RectTransform);
        visit(self.anims_Image);
        visit(self.anims_TextLabel);
        visit(self.anims_CanvasGroup);
        visit(self.anims_GradientEffect);
        visit(self.anims_RawImage);
    }

    bool m_isFinished = true;
};

} // namespace Zemu::UI::Animation
