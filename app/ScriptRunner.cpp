/*
 * Reads a whole script into commands before any of them runs, so a malformed line stops the script
 * at loading. Update then has to be called between frames: it runs commands in order for as long
 * as both the resume time and the resume frame are reached. Waits move the first, clicks, taps and
 * keys the second. Input is only scheduled here, for frames still to come. A failed command leaves
 * an error text that blocks all later ones.
 */
#include "app/ScriptRunner.h"

#include "engine/base/EnumInfo.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/files/FileSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace
{

using Command = ScriptRunner::Command;
using Kind = Command::Kind;

/// Waits end this close before their time, so that "wait 0.5" takes exactly 30 frames of 1/60 s.
constexpr double WAIT_TOLERANCE = 1e-6;

// Names match by exact case. A new command needs an entry here, a case in both ReadArguments and
// Run, and a mention in the list of known names that Parse reports.
const std::map<std::string, Kind> KINDS = {
    {"wait", Kind::Wait}, {"click", Kind::Click},           {"tap", Kind::Tap},
    {"key", Kind::Key},   {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
};

// Dropping \r as well lets scripts with Windows line ends read the same. Text of blanks alone
// gives an empty string; without that early return, substr would throw on npos.
std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The whole text must be a number: 1.5s is refused because end stops before the s. from_chars also
// reads inf and nan, hence the finite check.
std::optional<float> ParseNumber(const std::string& text)
{
    float value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Reads the arguments of command from the rest of its line; the reason when they are wrong.
std::optional<std::string> ReadArguments(Command& command, const std::string& rest)
{
    std::vector<std::string> words = Words(rest);
    switch (command.kind)
    {
    case Kind::Wait:
    {
        // The word count is tested first, so words[0] is never read from an empty list.
        std::optional<float> seconds = words.size() == 1 ? ParseNumber(words[0]) : std::nullopt;
        if (!seconds || *seconds < 0)
            return "'wait' takes a number of seconds (0 or more), not '" + rest + "'";
        command.seconds = *seconds;
        return std::nullopt;
    }
    case Kind::Tap:
    {
        std::optional<float> x = words.size() == 2 ? ParseNumber(words[0]) : std::nullopt;
        std::optional<float> y = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
        if (!x || !y)
            return "'tap' takes the two pixel numbers X Y, not '" + rest + "'";
        command.pixel = {*x, *y};
        return std::nullopt;
    }
    case Kind::Key:
    {
        std::optional<Engine::KeyCode> key =
            words.size() == 1 ? Engine::EnumInfo::Parse<Engine::KeyCode>(words[0]) : std::nullopt;
        if (!key || *key == Engine::KeyCode::None)
            return "'key' takes a key-code name (Escape, Space, A, ...), not '" + rest + "'";
        command.key = *key;
        return std::nullopt;
    }
    case Kind::Click:
    case Kind::Screenshot:
        if (rest.empty())
            return command.kind == Kind::Click ? "'click' takes the name of an object"
                                               : "'screenshot' takes the path of a picture file";
        command.text = rest;
        return std::nullopt;
    case Kind::Quit:
        if (!rest.empty())
            return "'quit' takes no arguments, not '" + rest + "'";
        return std::nullopt;
    }
    return std::nullopt;
}

/// The active objects named name below object (itself included), in hierarchy order.
void Collect(Engine::SceneObject* object, const std::string& name, std::vector<Engine::SceneObject*>& found)
{
    if (!object->ActiveInHierarchy())
        return;
    if (object->Name() == name)
        found.push_back(object);
    // A parent is listed before its children, and ScreenCentreOf relies on this order when it
    // picks the first match.
    for (Engine::SceneObject* child : object->Children())
        Collect(child, name, found);
}

Engine::Vector2 UiCentre(const Engine::RectTransform& rect)
{
    Engine::Vector2 centre = rect.Rect().Center();
    Engine::Vector3 screen = Engine::Canvas::LocalToScreen(rect).MultiplyPoint3x4({centre.x, centre.y, 0});
    return {screen.x, screen.y};
}

} // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& file, std::string& error)
{
    Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(file);
    if (!text)
    {
        error = "the script '" + file + "' can't be read: " + text.Error();
        return std::nullopt;
    }
    return Parse(*text, file, error);
}

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& file,
                                                std::string& error)
{
    ScriptRunner runner;
    runner.m_file = file;
    std::istringstream lines(text);
    std::string line;
    // Skipped lines count too, as continue still runs ++number, so errors give the line's real
    // place in the file.
    for (int number = 1; std::getline(lines, line); ++number)
    {
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        std::size_t nameEnd = line.find_first_of(" \t");
        std::string name = line.substr(0, nameEnd);
        // For "click  Play Button" the name is "click" and the rest "Play Button"; a lone "quit"
        // has no blank, so its rest is empty.
        std::string rest = nameEnd == std::string::npos ? "" : Trimmed(line.substr(nameEnd));
        auto kind = KINDS.find(name);
        std::optional<std::string> wrong;
        // Quit only fills the slot for an unknown name; such a command is never stored, as wrong
        // is set just below.
        Command command{number, kind == KINDS.end() ? Kind::Quit : kind->second, {}, 0, {}, {}};
        if (kind == KINDS.end())
            wrong = "unknown command '" + name + "' (known: wait, click, tap, key, screenshot, quit)";
        else
            wrong = ReadArguments(command, rest);
        if (wrong)
        {
            error = file + ":" + std::to_string(number) + ": " + *wrong;
            return std::nullopt;
        }
        runner.m_commands.push_back(std::move(command));
    }
    return runner;
}

bool ScriptRunner::Update()
{
    // One call can run several commands, for example a screenshot and the click after it. The
    // conditions are tested again each time because the command just run may have moved the resume
    // time or frame.
    while (m_error.empty() && !Finished() && Engine::Time::FrameCount() >= m_resumeFrame &&
           Engine::Time::UnscaledTime() + WAIT_TOLERANCE >= m_resumeTime)
        if (!Run(m_commands[m_next++]))
            return false;
    return m_error.empty();
}

bool ScriptRunner::Run(const Command& command)
{
    Engine::ScriptedInput& input = Engine::InputSystem::Current().Script();
    switch (command.kind)
    {
    case Kind::Wait:
        // Counts from the present clock, not from when the last wait was due, so overshoot adds
        // up: in 1/60 s frames, "wait 0.02" takes two frames, about 0.033 s. With 0 seconds the
        // next command runs in the same Update.
        m_resumeTime = Engine::Time::UnscaledTime() + command.seconds;
        return true;
    case Kind::Click:
    {
        // The name is looked up now, not at loading, so the object may be created by earlier
        // commands but must be active by this moment.
        std::optional<Engine::Vector2> centre = ScreenCentreOf(command.text);
        if (!centre)
            return Fail(command, "no active object is named '" + command.text + "'");
        input.Click(*centre, 0, Engine::ScriptedInput::NextFrame());
        WaitForPressAndRelease();
        return true;
    }
    case Kind::Tap:
        // Scripts count Y from the top and input from the bottom: on a screen 1280 high, Y 100
        // becomes 1180. The height is read at the tap, so an earlier resize is taken into account.
        input.Click({command.pixel.x, static_cast<float>(Engine::Screen::Height()) - command.pixel.y}, 0,
                    Engine::ScriptedInput::NextFrame());
        WaitForPressAndRelease();
        return true;
    case Kind::Key:
        input.PressKey(command.key, Engine::ScriptedInput::NextFrame());
        input.ReleaseKey(command.key, Engine::ScriptedInput::NextFrame() + 1);
        WaitForPressAndRelease();
        return true;
    case Kind::Screenshot:
        if (!Engine::Screenshot::Capture(command.text))
            return Fail(command, "the screenshot '" + command.text + "' could not be written");
        return true;
    case Kind::Quit:
        Engine::Application::Quit();
        return true;
    }
    return true;
}

// Returns false in every case, so Run can hand the result straight on to Update.
bool ScriptRunner::Fail(const Command& command, const std::string& message)
{
    m_error = m_file + ":" + std::to_string(command.line) + ": " + message;
    return false;
}

void ScriptRunner::WaitForPressAndRelease()
{
    // With NextFrame() at 10, a key goes down in frame 10 and up in 11, and Update holds the next
    // command until FrameCount() reaches 12. A smaller step could let the next input overlap this
    // release.
    m_resumeFrame = Engine::ScriptedInput::NextFrame() + 2;
}

std::optional<Engine::Vector2> ScriptRunner::ScreenCentreOf(const std::string& name)
{
    std::vector<Engine::SceneObject*> found;
    for (Engine::SceneObject* root : Engine::SceneManager::AllRoots())
        Collect(root, name, found);
    // A UI element wins even when a scene object of the same name comes earlier in the hierarchy.
    // A rect outside any canvas is passed over here and can only be found through the camera
    // below.
    for (Engine::SceneObject* object : found)
        if (auto* rect = object->GetComponent<Engine::RectTransform>();
            rect && Engine::Canvas::Enclosing(*object))
            return UiCentre(*rect);
    Engine::Camera* camera = Engine::Camera::Main();
    if (found.empty() || !camera)
        return std::nullopt;
    // Projects the object's position, not the middle of its visible shape; the depth in z is
    // dropped.
    Engine::Vector3 screen = camera->WorldToScreenPoint(found.front()->GetTransform()->Position());
    return Engine::Vector2(screen.x, screen.y);
}
