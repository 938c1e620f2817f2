/*
 * Steps a xorshift state and scales it to floats; a zero state would stay zero forever.
 */
#include "Noise.h"

namespace SoundGen
{

float Noise::Next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

float Noise::Range(float from, float to)
{
    return from + (to - from) * (Next() * 0.5f + 0.5f);
}

} // namespace SoundGen
