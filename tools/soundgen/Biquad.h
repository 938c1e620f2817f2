#pragma once

namespace SoundGen
{

/// A second-order filter (the usual cookbook forms) whose frequency may change sample by sample.
class Biquad
{
public:
    enum class Kind
    {
        LowPass,
        HighPass,
        BandPass,
    };

    Biquad(Kind kind, float frequency, float q);

    /// Retunes the filter; frequency in Hz.
    void SetFrequency(float frequency);
    float Process(float input);

private:
    Kind m_kind;
    float m_q;
    float m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    float m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

} // namespace SoundGen
