/*
 * Builds colour copies and channel texts; the RGBA text extends the RGB one, and both take their
 * numbers from ChannelText.
 */
#include "framework/core/extensions/ColorExtensions.h"

#include "engine/math/Mathf.h"

namespace Zemu::Extensions
{
namespace
{

std::string ChannelText(float channel)
{
    // Rounds up without clamping: 0.5 gives 127.5 and so "128", while 2.0 gives "510".
    return std::to_string(Engine::Mathf::CeilToInt(channel * 255.0f));
}

} // namespace

Engine::Color ColorExtensions::GetCopyWithAlpha(const Engine::Color& c, float alpha)
{
    return {c.r, c.g, c.b, alpha};
}

std::string ColorExtensions::ToRgbString(const Engine::Color& color)
{
    return "R: " + ChannelText(color.r) + " G: " + ChannelText(color.g) + " B: " + ChannelText(color.b);
}

std::string ColorExtensions::ToRgbaString(const Engine::Color& color)
{
    return ToRgbString(color) + " A: " + ChannelText(color.a);
}

} // namespace Zemu::Extensions
