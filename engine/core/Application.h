#pragma once

#include <string>

namespace Engine
{

/// The running application: quitting, whether it plays and where its data lies.
class Application
{
public:
    /// Asks the main loop to end after this frame (quit callbacks run first).
    static void Quit();
    static bool QuitRequested();
    /// True while a runtime runs frames.
    static bool IsPlaying();

    // Data folder
    /// The application's data folder: the running executable's folder unless SetDataPath chose another.
    static std::string DataPath();
    /// Replaces the data folder (tests); an empty path restores the executable's folder.
    static void SetDataPath(std::string path);
    /// The folder of the running executable.
    static std::string ExecutableFolder();
};

} // namespace Engine
