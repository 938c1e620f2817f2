#pragma once

#include "engine/files/PersistentData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>
#include <string>

namespace Support
{

/// A fresh data folder for one test: BRINDLET_DATA_DIR points at it while the object lives.
class TempDataFolder
{
public:
    TempDataFolder()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string(test ? test->test_suite_name() : "suite") + "-" + (test ? test->name() : "test");
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_path = std::filesystem::temp_directory_path() /
                 ("brindlet-data-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        ::setenv("BRINDLET_DATA_DIR", m_path.c_str(), 1);
        Engine::PersistentData::Reset();
    }
    ~TempDataFolder()
    {
        ::unsetenv("BRINDLET_DATA_DIR");
        Engine::PersistentData::Reset();
        std::filesystem::remove_all(m_path);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace Support
