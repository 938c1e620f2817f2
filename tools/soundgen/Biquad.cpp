/*
 * Filters a sound one sample at a time. SetFrequency computes the coefficients, while Process
 * keeps the last two inputs and outputs; retuning leaves that history alone, so a sweep carries on
 * smoothly.
 */
#include "Biquad.h"

#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen
{

Biquad::Biquad(Kind kind, float frequency, float q) : m_kind(kind), m_q(q)
{
    SetFrequency(frequency);
}

void Biquad::SetFrequency(float frequency)
{
    // Stays below half the sample rate, where omega would reach pi: the upper limit is 19845 Hz.
    const float limited = std::clamp(frequency, 10.0f, 0.45f * Signal::RATE);
    const float omega = 2.0f * std::numbers::pi_v<float> * limited / Signal::RATE;
    const float alpha = std::sin(omega) / (2.0f * m_q);
    const float cosine = std::cos(omega);
    const float a0 = 1.0f + alpha;
    switch (m_kind)
    {
    case Kind::LowPass:
        m_b0 = (1.0f - cosine) / 2.0f / a0;
        m_b1 = (1.0f - cosine) / a0;
        m_b2 = m_b0;
        break;
    case Kind::HighPass:
        m_b0 = (1.0f + cosine) / 2.0f / a0;
        m_b1 = -(1.0f + cosine) / a0;
        m_b2 = m_b0;
        break;
    case Kind::BandPass:
        m_b0 = alpha / a0;
        m_b1 = 0.0f;
        m_b2 = -alpha / a0;
        break;
    }
    // The feedback terms are the same for all kinds.
    m_a1 = -2.0f * cosine / a0;
    m_a2 = (1.0f - alpha) / a0;
}

float Biquad::Process(float input)
{
    float output = m_b0 * input + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    // The older value moves on before the newer one overwrites it.
    m_x2 = m_x1;
    m_x1 = input;
    m_y2 = m_y1;
    m_y1 = output;
    return output;
}

} // namespace SoundGen
