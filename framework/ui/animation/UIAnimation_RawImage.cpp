/*
 * Drives a raw image with one switch per operation: name, target, start value and write. The type
 * picks the same kind of value in each of them, an object for texture and material, a colour for
 * the colour and a bool for the flag, so a new case has to be added to all four. Textures and
 * materials travel as Engine::Object pointers and are cast back to their own class just before
 * they are written.
 */
#include "framework/ui/animation/UIAnimation_RawImage.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"

namespace Zemu::UI::Animation
{

void UIAnimation_RawImage::Describe(Engine::TypeBuilder<UIAnimation_RawImage>& type)
{
    type.Base<UIAnimation_Base<Engine::RawImage, RawImagePropertyTypes>>();
}

std::string UIAnimation_RawImage::GetLinkedMemberName() const
{
    switch (type)
    {
    case RawImagePropertyTypes::Texture:
        return "texture";
    case RawImagePropertyTypes::Color:
        return "color";
    case RawImagePropertyTypes::Material:
        return "material";
    case RawImagePropertyTypes::RaycastTarget:
        return "raycastTarget";
    }
    LogUnhandledType("GetLinkedMemberName");
    return {};
}

Engine::DynamicValue UIAnimation_RawImage::GetTargetValueFromWrapper() const
{
    switch (type)
    {
    case RawImagePropertyTypes::Texture:
    case RawImagePropertyTypes::Material:
        return targetValue.obj;
    case RawImagePropertyTypes::Color:
        return targetValue.col;
    case RawImagePropertyTypes::RaycastTarget:
        return targetValue.b;
    }
    // An unhandled type is logged here and yields an empty target, which ApplyTValue then declines
    // to write.
    LogUnhandledType("GetTargetValueFromWrapper");
    return {};
}

void UIAnimation_RawImage::SetStartValue()
{
    if (!component)
        return;
    switch (type)
    {
    case RawImagePropertyTypes::Texture:
        // The upcast stores the texture as a general object, the form in which ObjectValue() hands
        // it back to ApplyTValue.
        startValue = static_cast<Engine::Object*>(component->GetTexture());
        return;
    case RawImagePropertyTypes::Color:
        startValue = component->GetColor();
        return;
    case RawImagePropertyTypes::Material:
        startValue = static_cast<Engine::Object*>(component->GetMaterial());
        return;
    case RawImagePropertyTypes::RaycastTarget:
        startValue = component->RaycastTarget();
        return;
    }
    LogUnhandledType("SetStartValue");
}

void UIAnimation_RawImage::ApplyTValue()
{
    // This check comes before the switch, so neither a missing component nor an empty value
    // reaches the log call at the end.
    if (!component || tValue.CountsAsNothing())
        return;
    switch (type)
    {
    case RawImagePropertyTypes::Texture:
        // The cast gives null for an object of another class, and the image then keeps its current
        // texture.
        if (auto* texture = dynamic_cast<Engine::Texture*>(tValue.ObjectValue()))
            component->SetTexture(texture);
        return;
    case RawImagePropertyTypes::Color:
        component->SetColor(tValue.GetOr<Engine::Color>());
        return;
    case RawImagePropertyTypes::Material:
        // As with the texture, an object that is not a material leaves the current one in place.
        if (auto* material = dynamic_cast<Engine::Material*>(tValue.ObjectValue()))
            component->SetMaterial(material);
        return;
    case RawImagePropertyTypes::RaycastTarget:
        component->SetRaycastTarget(tValue.GetOr<bool>());
        return;
    }
    LogUnhandledType("ApplyTValue");
}

} // namespace Zemu::UI::Animation
