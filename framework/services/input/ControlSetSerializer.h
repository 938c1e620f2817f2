#pragma once

#include "framework/services/input/ControlSet.h"

#include "engine/base/Result.h"
#include "engine/base/EnumInfo.h"

#include <string>
#include <string_view>

namespace Zemu::InputManagement
{

/// Reads control sets from the text of a control-set file:
///   <controlSet name="Keyboard_Generic" deviceType="keyboard" gamepadName="" isCustom="false">
///     <axes><keyboardAxis action="0" keyUp="UpArrow" keyDown="DownArrow" keyLeft="LeftArrow"
///                         keyRight="RightArrow" />
///           <gamepadAxis action="10" idX="1" idY="2" deadzone="0.2" invertX="false" invertY="true" /></axes>
///     <buttons><button action="0" inputType="press" key="13" altKey="32" /></buttons>
///   </controlSet>
/// Devices and input types are named in lower case, actions by number, keyboard-axis keys by their key-code
/// name. A list marked xsi:nil="true" or left out reads as empty, an attribute left out keeps its default,
/// and unknown elements and attributes are passed over. The XML is read without a document type.
class ControlSetSerializer
{
public:
    /// Fails on text that is no XML document, a root other than "controlSet", or a value of the wrong kind.
    Engine::Result<ControlSet> Deserialize(std::string_view text) const;
    /// The name a control-set file gives a device or an input type: the member's name in lower case.
    template <class E>
    static std::string LowerName(E value)
    {
        return Lower(Engine::EnumInfo::ToString(value));
    }

private:
    static std::string Lower(std::string text);
};

} // namespace Zemu::InputManagement
