#include "engine/core/Application.h"

#include "engine/core/Runtime.h"
#include "engine/files/AssetFolders.h"

namespace Engine
{
namespace
{

std::string& DataPathOverride()
{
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
    return chosen.empty() ? AssetFolders::ExecutableFolder() : chosen;
}

void Application::SetDataPath(std::string path)
{
    DataPathOverride() = std::move(path);
}

} // namespace Engine
