#pragma once

// Control-set file texts for the input tests.
//   ControlSet set = ReadControlSet(ControlSetText("Pad", "gamepad", "", "<buttons>...</buttons>"));

#include "framework/services/input/ControlSet.h"
#include "framework/services/input/ControlSetSerializer.h"

#include <stdexcept>
#include <string>

namespace InputTests
{

/// The text of a control-set file with that name, device type, gamepad name and content.
inline std::string ControlSetText(const std::string& name, const std::string& deviceType,
                                  const std::string& gamepadName = "", const std::string& content = "")
{
    return "<controlSet xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" name=\"" + name +
           "\" deviceType=\"" + deviceType + "\" gamepadName=\"" + gamepadName + "\" isCustom=\"false\">" +
           content + "</controlSet>";
}

/// The set the text describes; a text that does not read fails the test by throwing.
inline Zemu::InputManagement::ControlSet ReadControlSet(const std::string& text)
{
    Engine::Result<Zemu::InputManagement::ControlSet> set =
        Zemu::InputManagement::ControlSetSerializer().Deserialize(text);
    if (!set)
        throw std::runtime_error(set.Error());
    return std::move(set).Value();
}

} // namespace InputTests
