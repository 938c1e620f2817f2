/*
 * Writes sound and mixer files into a temporary asset folder and loads them back through
 * Resources. Good WAV files must become clips with the right format and samples, damaged ones give
 * no clip and a logged reason. Mixer files must bring their parents along, and scene data must
 * join clip and group in an audio source. The fixture points the global asset root at its folder
 * for the length of a test.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Json.h"

#include "WavBytes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

using namespace Engine;
using namespace AudioTestSupport;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;

namespace
{

/// An asset folder of its own whose Resources/ the test fills with sound and mixer files.
class AudioResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Scene data names its component types as text, so the audio types are registered before
        // anything is loaded or built.
        RegisterAudioTypes();
        AudioSystem::SetSettings({AudioOutput::None});
        std::filesystem::create_directories(root / "Resources" / "Sounds");
        std::filesystem::create_directories(root / "Resources" / "Audio");
        AssetFolders::SetRoot(root.string());
    }
    void TearDown() override
    {
        // The format cases each write other bytes to Sounds/Beep.wav, so a clip kept from one test
        // must not answer the next one's load. The root and the audio settings are global as well
        // and go back to their defaults.
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
        AudioSystem::SetSettings({});
    }
    // The path is relative to Resources/ and has its extension, which Resources::Load is given
    // without. A failed write ends only this helper, not the test that called it.
    void Write(const std::string& path, const Bytes& bytes)
    {
        ASSERT_TRUE(FileSystem::WriteAllBytes((root / "Resources" / path).string(), bytes));
    }
    void Write(const std::string& path, const std::string& text) { Write(path, ToBytes(text)); }

    // The order matters: root is initialised from folder, and members are destroyed in reverse, so
    // the runtime is gone before the folder object is.
    Support::TempFolder folder{"audio"};
    std::filesystem::path root = folder.Path();
    Runtime runtime;
};

struct WavCase
{
    const char* name;
    WavFormat format;
    Bytes data;
    // The samples of all channels in turn, so a stereo file has half as many frames as values.
    std::vector<float> samples;
};

/// Each sample format as a WAV file with the bytes of a few samples and the values they stand for.
std::vector<WavCase> WavCases()
{
    Bytes float32;
    for (float value : {0.25f, -0.75f})
    {
        std::uint32_t raw;
        // Copying the bytes gives the float's bit pattern as an integer without breaking the
        // aliasing rules.
        std::memcpy(&raw, &value, sizeof raw);
        PutU32(float32, raw);
    }
    // Whole-number samples are divided by half their range: 16384 / 32768 is 0.5. Eight-bit
    // samples are unsigned with silence at 128, so 255 gives 127 / 128 and 0 gives -1. Wider ones
    // have the low byte first: 00 00 40 is 0x400000, and 4194304 / 8388608 is 0.5. Each format
    // starts with the kind (1 PCM, 3 float), the channels, the frequency and the bits per sample.
    return {
        {"Pcm16Mono", {1, 1, 22050, 16}, Pcm16({0, 16384, -32768, -16384}), {0.0f, 0.5f, -1.0f, -0.5f}},
        {"Pcm8Stereo", {1, 2, 8000, 8}, {128, 255, 0, 192}, {0.0f, 127.0f / 128, -1.0f, 0.5f}},
        {"Pcm24Mono", {1, 1, 48000, 24}, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"Float32Mono", {3, 1, 44100, 32}, float32, {0.25f, -0.75f}},
        {"ExtensiblePcm16Stereo", {1, 2, 44100, 16, 0, true}, Pcm16({8192, -8192}), {0.25f, -0.25f}},
    };
}

class WavRoundTrip : public AudioResourcesTest, public ::testing::WithParamInterface<WavCase>
{
};

TEST_P(WavRoundTrip, LoadsAsAClipWithItsFormatAndSamples)
{
    const WavCase& wav = GetParam();
    // A chunk the reader must step over, with an odd size and its pad byte.
    Write("Sounds/Beep.wav",
          Riff({FormatChunk(wav.format), Chunk("LIST", {1, 2, 3}), Chunk("data", wav.data)}));

    auto* clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_NE(clip, nullptr);
    // Pcm8Stereo has 4 values on 2 channels, which makes 2 frames.
    int frames = static_cast<int>(wav.samples.size()) / wav.format.channels;
    EXPECT_EQ(clip->Channels(), wav.format.channels);
    EXPECT_EQ(clip->Frequency(), static_cast<int>(wav.format.frequency));
    EXPECT_EQ(clip->Samples(), frames);
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(frames) / wav.format.frequency);
    EXPECT_THAT(clip->Data(), Pointwise(FloatNear(1e-6f), wav.samples));
}

INSTANTIATE_TEST_SUITE_P(Formats, WavRoundTrip, ::testing::ValuesIn(WavCases()),
                         [](const auto& entry) { return std::string(entry.param.name); });

struct DamagedCase
{
    const char* name;
    // A function, so that the bytes are made when the case runs and not when the cases are listed.
    std::function<Bytes()> file;
    // The part of the logged message after the clip's path, without the closing full stop.
    const char* reason;
};

// Each row spoils one thing and keeps the rest usable, so that the reason logged can only be the
// intended one. Wav makes a whole file from a format and sample bytes; Riff wraps just the chunks
// it is given, which lets a row leave one out.
std::vector<DamagedCase> DamagedCases()
{
    const Bytes samples = Pcm16({1, 2, 3, 4});
    return {
        {"Empty", [] { return Bytes(); }, "it is not a RIFF/WAVE file"},
        {"OtherRiffKind", [] { return Chunk("RIFF", ToBytes("AVI LIST")); }, "it is not a RIFF/WAVE file"},
        {"NoFormat", [=] { return Riff({Chunk("data", samples)}); },
         "its data chunk comes before its format chunk"},
        {"NoData", [] { return Riff({FormatChunk({})}); }, "it has no data chunk"},
        {"NothingInside", [] { return Riff({}); }, "it has no format chunk"},
        {"CutShort",
         [=]
         {
             Bytes file = Wav({}, samples);
             // The four samples take 8 bytes. Three are cut off, while the chunk's header still
             // announces all 8.
             file.resize(file.size() - 3);
             return file;
         },
         "its chunk 'data' runs past the end of the file"},
        {"HugeChunkSize",
         [=] {
             // The third argument replaces the size in the chunk's header. With the largest 32-bit
             // value, an end position worked out in 32 bits would wrap round and seem to fit.
             return Riff({FormatChunk({}), Chunk("data", samples, 0xFFFFFFFFll)});
         },
         "its chunk 'data' runs past the end of the file"},
        {"ShortFormat",
         [=] {
             // Ten bytes, where a format chunk has at least 16.
             return Riff({Chunk("fmt ", Bytes(10, 1)), Chunk("data", samples)});
         },
         "its format chunk is too short"},
        {"Compressed", [=] { return Wav({2}, samples); }, "its sample format 2 is neither PCM nor float"},
        {"SixChannels",
         [=] {
             return Wav({1, 6}, samples);
         },
         "it has 6 channels; only mono and stereo are supported"},
        {"NoFrequency",
         [=] {
             // The clip's length is its frames divided by the frequency, so 0 can't be let
             // through.
             return Wav({1, 1, 0}, samples);
         },
         "its frequency 0 is out of range"},
        {"TwelveBits",
         [=] {
             return Wav({1, 1, 22050, 12, 2}, samples);
         },
         "12 bits per sample are not supported"},
        {"Float16",
         [=] {
             // The width is judged together with the kind: 16 bits are fine for PCM but not for
             // float.
             return Wav({3, 1, 22050, 16}, samples);
         },
         "16 bits per sample are not supported"},
        {"WrongBlockSize",
         [=] {
             // One channel of 16 bits makes blocks of 2 bytes, not the 4 given here.
             return Wav({1, 1, 22050, 16, 4}, samples);
         },
         "its block size does not match its format"},
        {"NoSamples", [] { return Wav({}, {}); }, "it holds no samples"},
    };
}

class DamagedWav : public AudioResourcesTest, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P(DamagedWav, IsRefusedWithAnError)
{
    Write("Sounds/Bad.wav", GetParam().file());
    LogCapture capture;
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Bad"), nullptr);
    // Looks for the one message among all errors logged, so further errors from the loading do not
    // matter.
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::Contains(std::string("AudioClip: 'Sounds/Bad' is no usable WAV file: ") +
                                    GetParam().reason + "."));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedWav, ::testing::ValuesIn(DamagedCases()),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST(WavReader, EveryCutOfAFileIsReadOrRefusedWithoutReadingPastIt)
{
    // The data chunk comes last, so even a cut of a single byte takes away something the reader
    // needs; only the full length may succeed.
    Bytes file = Riff({FormatChunk({1, 2, 44100, 16, 0, true}), Chunk("LIST", {1, 2, 3}),
                       Chunk("data", Pcm16({1, -1, 2, -2, 3, -3}))});
    for (std::size_t size = 0; size <= file.size(); ++size)
    {
        // A vector of its own for each length, so that a read past the cut leaves the buffer
        // instead of finding the rest of the file.
        Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        Result<std::unique_ptr<AudioClip>> clip = WavReader::Read("Cut", cut);
        EXPECT_EQ(clip.Ok(), size == file.size()) << "size " << size << ": " << clip.Error();
    }
}

TEST_F(AudioResourcesTest, MixerFilesLoadWithTheirParentChain)
{
    Write("Audio/Master.mixer", R"({"volume": 0.5})");
    Write("Audio/Effects.mixer", R"({"volumeDecibels": -6.0206, "parent": "Audio/Master"})");

    auto* effects = Resources::Load<AudioMixerGroup>("Audio/Effects");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->Name(), "Effects");
    // The parent is the very object that a load by its path returns, not a second copy.
    EXPECT_EQ(effects->Parent(), Resources::Load<AudioMixerGroup>("Audio/Master"));
    EXPECT_NEAR(effects->Volume(), 0.5f, 1e-4f);
    // -6.0206 decibels are a factor of 0.5, and the parent's 0.5 halves that again.
    EXPECT_NEAR(effects->EffectiveVolume(), 0.25f, 1e-4f);
}

TEST_F(AudioResourcesTest, MixerFilesThatLoopOrAreNoJsonAreRefused)
{
    // A names B and B names A. Loading A leads to B, whose parent is the group already being
    // loaded, so the error speaks of B's chain; the load of A must then fail too instead of going
    // round for ever.
    Write("Audio/A.mixer", R"({"parent": "Audio/B"})");
    Write("Audio/B.mixer", R"({"parent": "Audio/A"})");
    Write("Audio/Broken.mixer", "{volume");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<AudioMixerGroup>("Audio/A"), nullptr);
    EXPECT_EQ(Resources::Load<AudioMixerGroup>("Audio/Broken"), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::IsSupersetOf({HasSubstr("the parent chain of 'Audio/B' loops back on itself"),
                                         HasSubstr("'Audio/Broken' is no JSON object")}));
}

TEST_F(AudioResourcesTest, SceneFilesNameSourcesWithTheirClipAndGroup)
{
    // The clip and the mixer file are written before the scene is built, because its fields refer
    // to them by resource path.
    Write("Sounds/Beep.wav", Wav({}, Pcm16({1, 2, 3, 4})));
    Write("Audio/Effects.mixer", R"({"volume": 0.5})");
    Result<Json> document = JsonText::Parse(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "AudioSource", "id": 2, "fields": {
            "clip": {"resource": "Sounds/Beep", "kind": "Engine.AudioClip"},
            "outputAudioMixerGroup": {"resource": "Audio/Effects", "kind": "Engine.AudioMixerGroup"},
            "volume": 3, "pitch": 1.5, "loop": true, "spatialBlend": 0.25, "rolloffMode": 1}}]}]})");
    ASSERT_TRUE(document);

    Result<std::vector<SceneObject*>> built = SceneFile::Build(*document);
    ASSERT_TRUE(built) << built.Error();
    auto* source = built->front()->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), Resources::Load<AudioClip>("Sounds/Beep"));
    EXPECT_EQ(source->OutputAudioMixerGroup(), Resources::Load<AudioMixerGroup>("Audio/Effects"));
    // The scene asks for a volume of 3, which is held at 1, while the pitch of 1.5 is kept as
    // given.
    EXPECT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->Pitch(), 1.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->SpatialBlend(), 0.25f);
    // The mode is stored as a number in the scene data; 1 stands for Linear.
    EXPECT_EQ(source->RolloffMode(), AudioRolloffMode::Linear);
    EXPECT_TRUE(source->IsPlaying()) << "plays on awake by default";
}

} // namespace
