// soundgen FOLDER: writes the game's sound effects and music loop as WAV files (44.1 kHz, 16 bit) into
// FOLDER. The same program always writes the same bytes.

#include "MusicLoop.h"
#include "SoundEffects.h"
#include "WavWriter.h"

#include <filesystem>
#include <iostream>

namespace
{

// Ties an output name to the function that makes its signal. Holding a function pointer means
// nothing is rendered until main calls it.
struct Sound
{
    const char* name;
    SoundGen::Signal (*make)();
};

// Each name becomes a file name with .wav added, so changing one changes what the program writes.
// A new sound needs only a row here, with a function that takes no arguments and returns a Signal.
constexpr Sound SOUNDS[] = {
    {"BallLand", SoundGen::SoundEffects::BallLand},
    {"BoardRotate", SoundGen::SoundEffects::BoardRotate},
    {"ButtonClick", SoundGen::SoundEffects::ButtonClick},
    {"Goal", SoundGen::SoundEffects::Goal},
    {"JewelGain", SoundGen::SoundEffects::JewelGain},
    {"MusicLoop", SoundGen::MusicLoop::Compose},
    {"PartUnlock", SoundGen::SoundEffects::PartUnlock},
    {"Teleport", SoundGen::SoundEffects::Teleport},
    {"TileRotate", SoundGen::SoundEffects::TileRotate},
    {"TrophyFail", SoundGen::SoundEffects::TrophyFail},
    {"TrophyWin", SoundGen::SoundEffects::TrophyWin},
};

} // namespace

// Exits with 2 for wrong arguments, 1 when the folder or a file can't be written, and 0 once every
// sound is written.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: soundgen FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Tests the error rather than the return value, which is also false when the folder already
    // exists.
    if (error)
    {
        std::cerr << "soundgen: can't create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    // Stops at the first failure, leaving the files already written in place.
    for (const Sound& sound : SOUNDS)
    {
        const std::string path = (folder / (std::string(sound.name) + ".wav")).string();
        if (!SoundGen::WavWriter::Write(sound.make(), path))
        {
            std::cerr << "soundgen: can't write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
