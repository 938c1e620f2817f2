#pragma once

#include "engine/files/PersistentData.h"

#include "support/TempFolder.h"

#include <cstdlib>

namespace Support
{

/// A fresh data folder for one test: BRINDLET_DATA_DIR points at it while the object lives.
class TempDataFolder : public TempFolder
{
public:
    TempDataFolder() : TempFolder("data")
    {
        ::setenv("BRINDLET_DATA_DIR", Path().c_str(), 1);
        Engine::PersistentData::Reset();
    }
    ~TempDataFolder()
    {
        ::unsetenv("BRINDLET_DATA_DIR");
        Engine::PersistentData::Reset();
    }
};

} // namespace Support
