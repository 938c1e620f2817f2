/*
 * Holds the control-set texts and builds the best usable set for a device. Fits parses each file
 * and scores it from its root attributes alone, then Choose deserializes the highest scorer in
 * full. If that fails, the score is set to zero and the next best file gets its turn, until one
 * succeeds or no score is left. The scores and m_files share their indices, so both must keep the
 * same order and length.
 */
#include "framework/services/input/ControlSetFiles.h"

#include "framework/core/extensions/StringExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/xml/XmlDocument.h"

#include <algorithm>
#include <filesystem>

namespace Zemu::InputManagement
{
namespace
{

using Extensions::StringComparison;
using Extensions::StringExtensions;

// Only the order of these values matters, higher being preferred. They must stay above 0, which
// marks a file that does not fit.
constexpr int FIT_BY_NAME = 3;
constexpr int FIT_BY_GAMEPAD = 2;
constexpr int FIT_GENERIC = 1;

void WarnInvalid(const std::string& name)
{
    Engine::Log::Warning(Engine::Format("Invalid ControlSet: '{0}'.\nWas the file manually modified?", name));
}

} // namespace

ControlSetFiles ControlSetFiles::Load(const std::string& folder)
{
    std::vector<File> files;
    // The asset name can carry a folder path, and only its last part is kept, for use in warnings.
    for (const Engine::TextAsset* asset : Engine::Resources::LoadAll<Engine::TextAsset>(folder))
        files.push_back({std::filesystem::path(asset->Name()).filename().string(), asset->Text()});
    return ControlSetFiles(std::move(files));
}

std::unique_ptr<ControlSet> ControlSetFiles::Choose(InputDevices device, int gamepadId,
                                                    const std::string& setName,
                                                    const ControlSetSerializer& serializer) const
{
    if (device == InputDevices::None)
    {
        Engine::Log::Warning("Can't find ControlSet for device \"" + Engine::EnumInfo::ToString(device) +
                             "\"");
        return nullptr;
    }
    std::optional<std::string> joystickName;
    // A joystick that cannot be found does not end the search: the name stays empty, and sets can
    // still fit by set name or as generic ones.
    if (device == InputDevices::Gamepad)
        joystickName = JoystickName(gamepadId);
    std::vector<Fit> fits = Fits(device, joystickName, setName);
    while (true)
    {
        // Among equal scores max_element returns the first, so file order breaks ties.
        auto best = std::ranges::max_element(fits, std::less<>(), &Fit::fit);
        // With no files at all, best is the end iterator, so that test has to come before the
        // score is read.
        if (best == fits.end() || best->fit == 0)
        {
            Engine::Log::Error(
                Engine::Format("Couldn't find any usable ControlSet for Device: '{0}', GamepadID: "
                               "'{1}'.\nLooked at {2} ControlSets, are you missing a generic one?",
                               device, gamepadId, Count()));
            return nullptr;
        }
        // The position of a score is the index of its file.
        const File& file = m_files[static_cast<std::size_t>(best - fits.begin())];
        Engine::Log::Info(Engine::Format("Assigning ControlSet '{0}'", best->setName));
        Engine::Result<ControlSet> set = serializer.Deserialize(file.text);
        if (set)
            return std::make_unique<ControlSet>(std::move(set).Value());
        WarnInvalid(file.name);
        // Taking the failed file out of the running is what makes the loop end, since each failed
        // pass leaves one candidate fewer.
        best->fit = 0;
    }
}

std::optional<std::string> ControlSetFiles::JoystickName(int gamepadId)
{
    std::vector<std::string> names = Engine::Input::GetJoystickNames();
    // Joystick numbers start at 1 and the name list at 0: gamepad 1 reads names[0], and gamepad 0
    // gives -1, which is rejected below.
    int position = gamepadId - 1;
    if (position < 0 || position >= static_cast<int>(names.size()))
    {
        Engine::Log::Error(Engine::Format("No joystick found at index '{0}', only {1} joysticks available!",
                                          position, static_cast<int>(names.size())));
        return std::nullopt;
    }
    const std::string& name = names[static_cast<std::size_t>(position)];
    // An empty name stands for a slot without a connected joystick, so it is treated like a
    // missing one.
    if (name.empty())
    {
        Engine::Log::Error(Engine::Format("Joystick at index '{0}' is not connected (NULL)!", position));
        return std::nullopt;
    }
    Engine::Log::Info(Engine::Format("Got Input from Gamepad at index '{0}': {1}", gamepadId, name));
    return name;
}

std::vector<ControlSetFiles::Fit> ControlSetFiles::Fits(InputDevices device,
                                                        const std::optional<std::string>& joystickName,
                                                        const std::string& setName) const
{
    // The best score this request can reach. It is a ceiling, not a demand: a requested name that
    // no file has still falls back to a gamepad or generic fit. Without a requested name the
    // ceiling stays below FIT_BY_NAME, so a file lacking a name cannot match the empty setName.
    int optimal = !setName.empty() ? FIT_BY_NAME : joystickName ? FIT_BY_GAMEPAD : FIT_GENERIC;
    std::vector<Fit> fits;
    for (const File& file : m_files)
    {
        // Added before any check, so that a skipped file still holds its place with a score of 0
        // and the indices stay aligned with m_files.
        fits.emplace_back();
        Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(file.text);
        if (!document)
        {
            WarnInvalid(file.name);
            continue;
        }
        Engine::XmlElement root = document->Root();
        // A root without the attribute compares unequal too and is skipped.
        if (root.Attribute("deviceType") != ControlSetSerializer::LowerName(device))
            continue;
        std::string name = root.Attribute("name").value_or("");
        fits.back().setName = name;
        std::string gamepadName = root.Attribute("gamepadName").value_or("");
        // Every joystick name contains the empty text, so a set without a gamepadName has to be
        // excluded here or it would fit all joysticks.
        bool byGamepad =
            !gamepadName.empty() && joystickName &&
            StringExtensions::Contains(*joystickName, gamepadName, StringComparison::OrdinalIgnoreCase);
        // The set name must match exactly, including case, unlike the two looser tests that
        // follow.
        if (optimal >= FIT_BY_NAME && name == setName)
            fits.back().fit = FIT_BY_NAME;
        else if (optimal >= FIT_BY_GAMEPAD && byGamepad)
            fits.back().fit = FIT_BY_GAMEPAD;
        else if (StringExtensions::Contains(name, GENERIC, StringComparison::OrdinalIgnoreCase))
            fits.back().fit = FIT_GENERIC;
    }
    return fits;
}

} // namespace Zemu::InputManagement
