/*
 * Turns the pointer position into world coordinates and writes numbers at a chosen text length for
 * display. The two jobs share no state; the number text is measured from its truncated whole part
 * before a format pattern is built.
 */
#include "framework/core/helpers/UI_Helper.h"

#include "engine/diagnostics/Assert.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"

#include <cmath>
#include <limits>

namespace Zemu::Helpers
{
namespace
{

/// Truncation toward zero, NaN as 0 and saturated at the ends of the int range.
int Truncated(float number)
{
    // NaN fails every comparison below, so it must be caught before the final cast.
    if (std::isnan(number))
        return 0;
    // Double holds both int limits exactly, which float does not; casting an out-of-range value to
    // int would be undefined.
    double whole = std::trunc(static_cast<double>(number));
    if (whole <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (whole >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

} // namespace

Engine::Vector2 UI_Helper::WorldMousePosition()
{
    Engine::Camera* camera = Engine::Camera::Main();
    ENGINE_ASSERT(camera,
                  "UI_Helper.WorldMousePosition needs a main camera: an enabled Camera tagged MainCamera.");
    if (!camera)
        return Engine::Vector2();
    Engine::Vector3 screen = Engine::Input::MousePosition();
    screen.z = 0;
    return Engine::Vector2(camera->ScreenToWorldPoint(screen));
}

std::string UI_Helper::ToFixedDigitString(float number, int digits)
{
    std::string whole = std::to_string(Truncated(number));
    int length = static_cast<int>(whole.size());
    if (length >= digits)
        return whole;
    std::string pattern(static_cast<std::size_t>(length), '0');
    // One character is reserved for the point: 12.5 with 5 digits leaves 2 decimals and the
    // pattern "00.00".
    int decimals = digits - length - 1;
    if (decimals > 0)
        pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return Engine::FormatArgument(number).Write(pattern);
}

} // namespace Zemu::Helpers
