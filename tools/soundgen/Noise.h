#pragma once

#include <cstdint>

namespace SoundGen
{

/// White noise and random numbers from a fixed seed, so every run writes the same files.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}

    /// Uniform in -1..1.
    float Next();
    /// Uniform in from..to.
    float Range(float from, float to);

private:
    std::uint32_t m_state;
};

} // namespace SoundGen
