#pragma once

#include <vector>

namespace SoundGen
{

/// The instruments: each renders one note as a mono sound at 44.1 kHz that starts and ends at silence.
class Synth
{
public:
    /// The frequency of a MIDI note number (69 is A4, 440 Hz).
    static double Midi(double note);

    // Notes
    /// A plucked string: harmonics that fade the faster the higher they are. brightness 0..1.
    static std::vector<float> Pluck(double frequency, double seconds, float brightness);
    /// A struck metal bar (glockenspiel-like): its inharmonic modes with their own decays.
    static std::vector<float> Bell(double frequency, double seconds);
    /// A soft sustained chord voice: two slightly detuned mellow tones with slow attack and release.
    static std::vector<float> Pad(double frequency, double seconds, double attack, double release);
    /// A brass-like tone that brightens as it is blown, with a late, light vibrato.
    static std::vector<float> Brass(double frequency, double seconds);
    /// A sine whose frequency glides exponentially from one value to another over the note.
    static std::vector<float> Glide(double fromFrequency, double toFrequency, double seconds,
                                    double decaySeconds);

    // Envelopes
    /// A raised-cosine rise over attack seconds, then an exponential fall with time constant decay, and a
    /// short raised-cosine close at length so the note ends at exactly zero.
    static float Strike(double t, double attack, double decay, double length);
};

} // namespace SoundGen
