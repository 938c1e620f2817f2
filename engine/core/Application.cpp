/*
 * Answers application-wide questions from whichever runtime is current; the only state kept here
 * is the data folder override.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

#include <filesystem>

namespace Engine
{
namespace
{

std::string& DataPathOverride()
{
    // Built on first use, so it is ready even when another file's static initializer sets the
    // path.
    static std::string path;
    return path;
}

} // namespace

void Application::Quit()
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->RequestQuit();
}

bool Application::QuitRequested()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && runtime->QuitRequested();
}

bool Application::IsPlaying()
{
    return Runtime::TryCurrent() != nullptr;
}

std::string Application::DataPath()
{
    const std::string& chosen = DataPathOverride();
    return chosen.empty() ? ExecutableFolder() : chosen;
}

std::string Application::ExecutableFolder()
{
    std::error_code error;
    // On Linux this link names the running binary whatever the working directory is; the error
    // overload reports failure without throwing.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error).string() : executable.parent_path().string();
}

void Application::SetDataPath(std::string path)
{
    DataPathOverride() = std::move(path);
}

} // namespace Engine
