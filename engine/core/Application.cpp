#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace Engine
{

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

} // namespace Engine
