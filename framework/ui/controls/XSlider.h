#pragma once

// Sections: range and value, settings, events, pointer and drag handlers.

#include "framework/core/math/InterpolationType.h"
#include "framework/core/values/FloatRange.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class Image;
class RectTransform;
} // namespace Engine

namespace Zemu::UI::Animation
{
class UIAnimationController;
}

namespace Zemu::UI
{

/// A horizontal slider over a value range, set by dragging across its container: the fill grows to the
/// value's place (animated), coloured by the last colour step the value has passed, and an animation
/// controller shows a hover look (state 1) while the pointer is over it.
class XSlider : public Engine::Behaviour,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler,
                public Engine::IPointerEnterHandler,
                public Engine::IPointerExitHandler
{
public:
    /// Seconds of an animated fill change.
    static constexpr float FILL_ANIMATION_DURATION = 0.5f;

    /// A fill colour for the values past its threshold.
    class ColorStep
    {
    public:
        ColorStep() = default;
        ColorStep(float from, const Engine::Color& color) : m_from(from), m_color(color) {}

        static void Describe(Engine::TypeBuilder<ColorStep>& type);

        float From() const { return m_from; }
        const Engine::Color& Color() const { return m_color; }

    private:
        float m_from = 0;
        Engine::Color m_color = Engine::Color::White();
    };

    enum class XSliderState : std::int32_t
    {
        Small = 0,
        Large = 1,
    };

    static void Describe(Engine::TypeBuilder<XSlider>& type);

    // Range and value
    float MinValue() const { return m_range.Min(); }
    void SetMinValue(float value) { m_range = m_range.WithMin(value); }
    float MaxValue() const { return m_range.Max(); }
    void SetMaxValue(float value) { m_range = m_range.WithMax(value); }
    float Value() const { return m_value; }
    /// Clamps into the range, moves the fill (animated unless switched off) and raises OnValueChange.
    void SetValue(float value);
    /// The value's place in the range, 0..1; 0 for an empty range.
    float ValueNormalized() const;
    void SetValueNormalized(float share);

    // Settings
    int NumberOfSteps() const { return m_numberOfSteps; }
    void SetNumberOfSteps(int steps) { m_numberOfSteps = steps; }
    bool IsSettable() const { return m_settable; }
    void SetIsSettable(bool settable) { m_settable = settable; }
    void SetAnimateValueChange(bool animate) { m_animateValueChange = animate; }
    void SetFillColor(const Engine::Color& color) { m_fillColor = color; }
    bool UseColorSteps() const { return m_useColorSteps; }
    void SetUseColorSteps(bool use) { m_useColorSteps = use; }
    const std::vector<ColorStep>& ColorSteps() const { return m_colorSteps; }
    void SetColorSteps(std::vector<ColorStep> steps) { m_colorSteps = std::move(steps); }
    void SetController(Animation::UIAnimationController* controller);
    void SetContainer(Engine::RectTransform* rect);
    void SetFill(Engine::RectTransform* rect, Engine::Image* image);

    // Events
    Engine::ListenerList<> OnDragStay;
    Engine::ListenerList<> OnDragStart;
    Engine::ListenerList<> OnDragEnd;
    Engine::ListenerList<float> OnValueChange;

    // Pointer and drag handlers
    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    void OnDrag(Engine::PointerEventData& pointer) override;
    void OnEndDrag(Engine::PointerEventData& pointer) override;
    void OnPointerEnter(const Engine::PointerEventData& pointer) override;
    void OnPointerExit(const Engine::PointerEventData& pointer) override;

protected:
    void Awake() override;

private:
    /// The share of the container's width the pointer stands at, snapped to the steps.
    float PointerShare(const Engine::Vector2& screenPoint) const;
    Engine::Color FillColorFor(float value) const;

    FloatRange m_range{0, 0};
    float m_value = 1;
    int m_numberOfSteps = 0;
    bool m_settable = true;
    bool m_animateValueChange = true;
    InterpolationType m_valueChangeAnimation = InterpolationType::Smooth;
    Engine::Color m_containerColor = Engine::Color::White();
    Engine::Color m_fillColor{1, 0, 0, 1};
    bool m_useColorSteps = false;
    std::vector<ColorStep> m_colorSteps;
    Engine::Ref<Animation::UIAnimationController> m_ctrl;
    Engine::Ref<Engine::RectTransform> m_containerRect;
    Engine::Ref<Engine::RectTransform> m_fillRect;
    Engine::Ref<Engine::Image> m_containerImage;
    Engine::Ref<Engine::Image> m_fillImage;
    Engine::Ref<Engine::RectTransform> m_rect;
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::XSlider::XSliderState, Small, Large)
