#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Zemu
{

/// Removes or deactivates its scene object at creation when the platform the system runs on is listed as
/// unsupported.
class PlatformDependentObject : public Engine::Behaviour
{
public:
    enum class Platforms : std::int32_t
    {
        Windows = 0,
        OSX = 1,
        Linux = 2,
        WebGL = 3,
        Android = 10,
        iOS = 11,
        UWP = 12,
        XboxOne = 20,
        PS4 = 21,
    };

    static void Describe(Engine::TypeBuilder<PlatformDependentObject>& type);

    /// The platform the system runs on: the Linux desktop.
    static constexpr Platforms RUNNING_PLATFORM = Platforms::Linux;

    const std::vector<Platforms>& UnsupportedPlatforms() const { return m_unsupportedPlatforms; }
    void SetUnsupportedPlatforms(std::vector<Platforms> platforms)
    {
        m_unsupportedPlatforms = std::move(platforms);
    }
    /// Deactivate the scene object instead of destroying it.
    bool OnlyDeactivate() const { return m_onlyDeactivate; }
    void SetOnlyDeactivate(bool onlyDeactivate) { m_onlyDeactivate = onlyDeactivate; }

protected:
    void Awake() override;

private:
    std::vector<Platforms> m_unsupportedPlatforms;
    bool m_onlyDeactivate = false;
};

} // namespace Zemu

ENGINE_ENUM(Zemu::PlatformDependentObject::Platforms, Windows, OSX, Linux, WebGL, Android, iOS, UWP, XboxOne,
            PS4)
