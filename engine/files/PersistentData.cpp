/*
 * Finds the data folder once, creates it and hands out the remembered path until Reset clears it.
 * A mutex guards that path, so calls may come from several threads.
 */
#include "engine/files/PersistentData.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>

namespace Engine
{
namespace
{

std::mutex g_mutex;
std::string g_path;

std::string FindPath()
{
    if (const char* overridden = std::getenv("BRINDLET_DATA_DIR"); overridden && *overridden)
        return overridden;
    if (char* preferences = SDL_GetPrefPath("", "Brindlet"))
    {
        std::string path = preferences;
        // The caller owns SDL's string, so it is copied first and then freed.
        SDL_free(preferences);
        // SDL ends the path with a separator, which is dropped here; a lone "/" is kept.
        if (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }
    Log::Error(std::string("The preference folder is not available (") + SDL_GetError() +
               "); using the current folder. Set BRINDLET_DATA_DIR to choose one.");
    return ".";
}

} // namespace

std::string PersistentData::Path()
{
    std::lock_guard lock(g_mutex);
    if (g_path.empty())
    {
        g_path = FindPath();
        // The path stays remembered even when this fails, so the error is not logged again at
        // every call.
        if (Status created = FileSystem::CreateFolder(g_path); !created)
            Log::Error("The data folder can't be used: " + created.Error());
    }
    return g_path;
}

void PersistentData::Reset()
{
    std::lock_guard lock(g_mutex);
    g_path.clear();
}

} // namespace Engine
