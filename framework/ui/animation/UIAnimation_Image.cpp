/*
 * Ties each image property type to a named getter and setter pair, and leaves reads, writes and
 * the choice of target field to the base class. For ImageType the name is "type"; the base class
 * finds that entry, and its declared kind decides which field of targetValue is used. The lookup
 * takes the first match, so names in the table must be unique.
 */
#include "framework/ui/animation/UIAnimation_Image.h"

#include "engine/rendering/Sprite.h"

#include <vector>

namespace Zemu::UI::Animation
{

void UIAnimation_Image::Describe(Engine::TypeBuilder<UIAnimation_Image>& type)
{
    type.Base<UIAnimation_Base<Engine::Image, ImagePropertyTypes>>();
}

std::string UIAnimation_Image::GetLinkedMemberName() const
{
    switch (type)
    {
    case ImagePropertyTypes::Sprite:
        return "sprite";
    case ImagePropertyTypes::Color:
        return "color";
    case ImagePropertyTypes::ImageType:
        return "type";
    case ImagePropertyTypes::PreserveAspect:
        return "preserveAspect";
    case ImagePropertyTypes::FillCenter:
        return "fillCenter";
    case ImagePropertyTypes::FillMethod:
        return "fillMethod";
    case ImagePropertyTypes::FillOrigin:
        return "fillOrigin";
    case ImagePropertyTypes::FillAmount:
        return "fillAmount";
    case ImagePropertyTypes::FillClockwise:
        return "fillClockwise";
    case ImagePropertyTypes::RaycastTarget:
        return "raycastTarget";
    }
    // The empty name returned here matches no table entry. The target then comes back empty with a
    // warning, and a read or write on a set component logs an error and changes nothing.
    LogUnhandledType("GetLinkedMemberName");
    return {};
}

std::span<const UIMember<Engine::Image>> UIAnimation_Image::Members() const
{
    using Engine::Image;
    using Member = UIMember<Image>;
    // The order of entries is free because they are found by name. Static storage keeps the span
    // usable after the return.
    static const std::vector<Member> members = {
        Member::Of("sprite", &Image::GetSprite, &Image::SetSprite),
        Member::Of("color", &Image::GetColor, &Image::SetColor),
        Member::Of("type", &Image::GetType, &Image::SetType),
        Member::Of("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect),
        Member::Of("fillCenter", &Image::FillCenter, &Image::SetFillCenter),
        Member::Of("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod),
        Member::Of("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin),
        Member::Of("fillAmount", &Image::FillAmount, &Image::SetFillAmount),
        Member::Of("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise),
        Member::Of("raycastTarget", &Image::RaycastTarget, &Image::SetRaycastTarget),
    };
    return members;
}

} // namespace Zemu::UI::Animation
