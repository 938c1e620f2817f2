/*
 * Composes the background loop from fixed tables of chords and notes. Each Add function mixes one
 * part into the same signal, with wrapping on, so they can run in any order; the echo and the
 * final level come after them because they work on the whole mix.
 */
#include "MusicLoop.h"

#include "Synth.h"

#include <array>

namespace SoundGen
{
namespace
{

// A beat lasts 0.75 s and a bar 3 s.
constexpr double BEAT = 60.0 / 80.0;
constexpr double BAR = 4 * BEAT;
constexpr int BARS = 8;
constexpr float MUSIC_PEAK = 0.6f;

struct Chord
{
    // Played an octave lower than written: AddBass subtracts 12.
    int bass;
    std::array<int, 4> tones;
};

/// Cmaj7 Am7 Fmaj7 G6 Cmaj7 Em7 Fmaj7 Gsus4, as MIDI notes.
constexpr std::array<Chord, BARS> CHORDS = {{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {57, 60, 64, 65}},
    {43, {55, 59, 62, 64}},
    {48, {60, 64, 67, 71}},
    {40, {55, 59, 62, 64}},
    {41, {57, 60, 64, 69}},
    {43, {55, 60, 62, 67}},
}};

/// Which chord tone each eighth of a bar plays.
constexpr std::array<int, 8> ARPEGGIO = {0, 1, 2, 3, 2, 1, 2, 1};

// Bars and beats count from 0: {5, 2.0, 79} starts at 5 * 3 + 2 * 0.75 = 16.5 s. The note sounds
// an octave above midi.
struct BellNote
{
    int bar;
    double beat;
    int midi;
};

constexpr std::array<BellNote, 8> MELODY = {{
    {1, 2.0, 76},
    {1, 3.0, 72},
    {3, 2.0, 74},
    {3, 3.0, 71},
    {5, 2.0, 79},
    {5, 3.0, 76},
    {7, 1.0, 74},
    {7, 2.5, 72},
}};

void AddPads(Signal& music)
{
    // One position per chord tone. Each pad is asked for 4.2 s in a 3 s bar, so neighbouring
    // chords overlap and the last one runs into the first.
    const std::array<float, 4> pans = {-0.4f, -0.15f, 0.15f, 0.4f};
    for (int bar = 0; bar < BARS; ++bar)
        for (int i = 0; i < 4; ++i)
            music.Mix(Synth::Pad(Synth::Midi(CHORDS[bar].tones[i]), BAR + 1.2, 0.9, 1.6), bar * BAR, 0.12f,
                      pans[i], true);
}

void AddArpeggio(Signal& music)
{
    for (int bar = 0; bar < BARS; ++bar)
        for (int step = 0; step < 8; ++step)
        {
            // Goes through ARPEGGIO to the chord: step 3 of bar 0 takes tone 3, so 71 + 12 = 83.
            int midi = CHORDS[bar].tones[ARPEGGIO[step]] + 12;
            // Steps on the beat are louder and to the left, those between are softer and to the
            // right.
            float gain = step % 2 == 0 ? 0.32f : 0.22f;
            float pan = step % 2 == 0 ? -0.35f : 0.35f;
            music.Mix(Synth::Pluck(Synth::Midi(midi), 1.4, 0.35f), bar * BAR + step * BEAT / 2, gain, pan,
                      true);
        }
}

void AddBass(Signal& music)
{
    for (int bar = 0; bar < BARS; ++bar)
    {
        double root = Synth::Midi(CHORDS[bar].bass - 12);
        music.Mix(Synth::Pluck(root, 1.8, 0.1f), bar * BAR, 0.55f, 0.0f, true);
        music.Mix(Synth::Pluck(root, 1.5, 0.1f), bar * BAR + 2 * BEAT, 0.4f, 0.0f, true);
    }
}

void AddMelody(Signal& music)
{
    for (const BellNote& note : MELODY)
        music.Mix(Synth::Bell(Synth::Midi(note.midi + 12), 1.8), note.bar * BAR + note.beat * BEAT, 0.16f,
                  0.1f, true);
}

} // namespace

Signal MusicLoop::Compose()
{
    Signal music(2, BARS * BAR);
    AddPads(music);
    AddArpeggio(music);
    AddBass(music);
    AddMelody(music);
    // The echo repeats after 0.5625 s on the left and 0.75 s on the right. It changes the level,
    // so normalizing has to follow it.
    music.Echo(BEAT * 0.75, BEAT, 0.35f, 0.3f, 0.35f, true);
    music.Normalize(MUSIC_PEAK);
    return music;
}

} // namespace SoundGen
