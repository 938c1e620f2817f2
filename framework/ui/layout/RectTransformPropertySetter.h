#pragma once

#include "framework/services/collections/XList.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/DrivenTransformProperties.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>

namespace Zemu::UI
{

/// Sets properties of its own rectangle from properties of other rectangles, each scaled and offset, and
/// marks them driven. It applies at most once per frame: when enabled, when its parent or a canvas group
/// above it changes, and when its own size changes; a source's change alone does not trigger it.
class RectTransformPropertySetter : public Engine::Behaviour
{
public:
    enum class Property : std::int32_t
    {
        None = 0,
        Width = 1,
        Height = 2,
        OffsetLeft = 3,
        OffsetRight = 4,
        OffsetTop = 5,
        OffsetBottom = 6,
        AnchorMinX = 7,
        AnchorMinY = 8,
        AnchorMaxX = 9,
        AnchorMaxY = 10,
        PivotX = 11,
        PivotY = 12,
        AnchoredPositionX = 13,
        AnchoredPositionY = 14,
    };

    /// A rule: target property = source's property x multiplier + offset.
    struct DerivedProperty
    {
        static void Describe(Engine::TypeBuilder<DerivedProperty>& type);

        /// The source exists and neither property is None.
        bool IsDefined() const;
        /// Sets target's property from the source when the rule is defined and target exists.
        void Apply(Engine::RectTransform* target) const;
        /// The mark the target property drives; none for an undefined rule.
        Engine::DrivenTransformProperties GetDrivenProperty() const;

        /// 0 for None, a missing rectangle or (with a warning) a value outside the enum.
        static float GetProperty(const Engine::RectTransform* rect, Property property);
        /// Nothing for None, a missing rectangle or (with a warning) a value outside the enum.
        static void SetProperty(Engine::RectTransform* rect, Property property, float value);

        static const std::string PRE;

        Engine::Ref<Engine::RectTransform> source;
        Property sourceProperty = Property::None;
        float multiplier = 1;
        float offset = 0;
        Property targetProperty = Property::None;
    };

    static void Describe(Engine::TypeBuilder<RectTransformPropertySetter>& type);

    Collections::XList<DerivedProperty>& DerivedProperties() { return m_derivedProperties; }
    /// Applies every rule to its own rectangle and marks the targets driven; once per frame.
    void ApplyProperties();

protected:
    void Awake() override { m_hasChangedThisUpdate = false; }
    void OnEnable() override { ApplyProperties(); }
    void OnDisable() override { m_drtt.Clear(); }
    void LateUpdate() override { m_hasChangedThisUpdate = false; }
    void OnParentChanged() override { ApplyProperties(); }
    void OnCanvasGroupChanged() override { ApplyProperties(); }
    void OnRectTransformDimensionsChange() override { ApplyProperties(); }

private:
    Collections::XList<DerivedProperty> m_derivedProperties;
    Engine::Ref<Engine::RectTransform> m_rt;
    Engine::DrivenRectTransformTracker m_drtt;
    bool m_hasChangedThisUpdate = false;
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::RectTransformPropertySetter::Property, None, Width, Height, OffsetLeft, OffsetRight,
            OffsetTop, OffsetBottom, AnchorMinX, AnchorMinY, AnchorMaxX, AnchorMaxY, PivotX, PivotY,
            AnchoredPositionX, AnchoredPositionY)
