/*
 * Drives animation steps from seven typed lists as one unit. PrepareAnimation starts a run, Update
 * advances the steps together until each reports that it is done, and Finish completes them at
 * once. m_isFinished carries the outcome between these calls. The lists are flattened to base
 * pointers, so one loop serves steps for different component types.
 */
#include "framework/ui/animation/UIAnimationState.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::UI::Animation
{

// One entry for each list of steps registered in Describe, in the same order.
const std::array<std::type_index, 7> UIAnimationState::SUPPORTED_COMPONENTS = {
    typeid(Engine::Transform),     typeid(Engine::RectTransform), typeid(Engine::Image),
    typeid(Engine::RichTextLabel), typeid(Engine::CanvasGroup),   typeid(GradientEffect),
    typeid(Engine::RawImage),
};

void UIAnimationState::Describe(Engine::TypeBuilder<UIAnimationState>& type)
{
    using Engine::FieldAccess;
    type.Field("name", &UIAnimationState::name, {}, FieldAccess::Public)
        .Field("anims_Transform", &UIAnimationState::anims_Transform, {}, FieldAccess::Public)
        .Field("anims_RectTransform", &UIAnimationState::anims_RectTransform, {}, FieldAccess::Public)
        .Field("anims_Image", &UIAnimationState::anims_Image, {}, FieldAccess::Public)
        .Field("anims_TextLabel", &UIAnimationState::anims_TextLabel, {}, FieldAccess::Public)
        .Field("anims_CanvasGroup", &UIAnimationState::anims_CanvasGroup, {}, FieldAccess::Public)
        .Field("anims_GradientEffect", &UIAnimationState::anims_GradientEffect, {}, FieldAccess::Public)
        .Field("anims_RawImage", &UIAnimationState::anims_RawImage, {}, FieldAccess::Public);
}

float UIAnimationState::TimeUntilCompletion() const
{
    // Steps run side by side, so the longest one counts: 0.2, 0.5 and 0.3 seconds left give 0.5.
    // Without steps the result is 0.
    float longest = 0;
    for (const UIAnimation_Base<>* step : IterateAnimations())
        longest = std::max(longest, step->TimeLeft());
    return longest;
}

std::array<std::vector<UIAnimation_Base<>*>, 7> UIAnimationState::ALL_ANIMATIONS()
{
    std::array<std::vector<UIAnimation_Base<>*>, 7> lists;
    std::size_t index = 0;
    VisitLists(*this,
               [&](auto& steps)
               {
                   for (auto& step : steps)
                       lists[index].push_back(&step);
                   // Moves on after an empty list too, so a slot's number matches the list's place
                   // in the visiting order.
                   ++index;
               });
    return lists;
}

// The pointers refer to the state's own steps, not copies, so use them before the lists change.
std::vector<UIAnimation_Base<>*> UIAnimationState::IterateAnimations()
{
    std::vector<UIAnimation_Base<>*> all;
    VisitLists(*this,
               [&](auto& steps)
               {
                   for (auto& step : steps)
                       all.push_back(&step);
               });
    return all;
}

std::vector<const UIAnimation_Base<>*> UIAnimationState::IterateAnimations() const
{
    std::vector<const UIAnimation_Base<>*> all;
    VisitLists(*this,
               [&](const auto& steps)
               {
                   for (const auto& step : steps)
                       all.push_back(&step);
               });
    return all;
}

void UIAnimationState::PrepareAnimation()
{
    for (UIAnimation_Base<>* step : IterateAnimations())
        step->PrepareAnimation();
    m_isFinished = false;
}

bool UIAnimationState::Update(bool useUnscaledTime)
{
    if (m_isFinished)
        return true;
    bool allFinished = true;
    // Animate stands left of && so that it runs for each step; the other way round, one unfinished
    // step would keep those after it from moving in that frame. A state without steps finishes on
    // its first call.
    for (UIAnimation_Base<>* step : IterateAnimations())
        allFinished = step->Animate(useUnscaledTime) && allFinished;
    m_isFinished = allFinished;
    return m_isFinished;
}

void UIAnimationState::Finish()
{
    for (UIAnimation_Base<>* step : IterateAnimations())
        step->Finish();
    m_isFinished = true;
}

} // namespace Zemu::UI::Animation
