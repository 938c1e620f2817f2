#pragma once

#include "framework/services/input/ControlSet.h"
#include "framework/services/input/ControlSetSerializer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zemu::InputManagement
{

/// The control-set files of the game, and the choice of the set that fits a device best. Choosing reads
/// the root of every file and the whole of the chosen one only: it is meant for the moment a device joins.
class ControlSetFiles
{
public:
    /// One control-set file: the resource's file name (without folder and extension) and its text.
    struct File
    {
        std::string name;
        std::string text;
    };

    /// The text the name of a set for any device of its kind contains (in any case).
    static constexpr const char* GENERIC = "generic";

    ControlSetFiles() = default;
    explicit ControlSetFiles(std::vector<File> files) : m_files(std::move(files)) {}
    /// Every text resource in the resource folder and those below it, in the order of their paths.
    static ControlSetFiles Load(const std::string& folder);

    int Count() const { return static_cast<int>(m_files.size()); }
    const std::vector<File>& Files() const { return m_files; }

    /// A new set for the device, read by serializer, or null (with the message that says why). A set name
    /// picks the file of that name; else a gamepad takes the first file whose "gamepadName" its joystick's
    /// name contains (ignoring case), and any device the first file whose "name" contains "generic". A file
    /// that is no control set is passed over with a warning.
    std::unique_ptr<ControlSet> Choose(InputDevices device, int gamepadId, const std::string& setName,
                                       const ControlSetSerializer& serializer) const;

private:
    /// How well a file fits a device, 0 when it does not (or is no XML), and the name of its set.
    struct Fit
    {
        int fit = 0;
        std::string setName;
    };

    /// The name of joystick gamepadId, or none (with an error).
    static std::optional<std::string> JoystickName(int gamepadId);
    /// One fit per file, in file order.
    std::vector<Fit> Fits(InputDevices device, const std::optional<std::string>& joystickName,
                          const std::string& setName) const;

    std::vector<File> m_files;
};

} // namespace Zemu::InputManagement
