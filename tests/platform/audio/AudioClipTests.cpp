/*
 * Checks how clips are read from WAV files, synthesized from JSON descriptions, and looked up by
 * name in an asset folder. Input files are written to a temporary directory, or descriptions
 * passed as strings, and the resulting samples are measured at 48000 a second. Bad input must
 * raise an AudioClipError that says where the fault is. The last test joins the parts: the library
 * lists and caches the clips, and asset validation reports what is broken or missing.
 */
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSynth.h"
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace Quillon {
namespace {

// The stream is a temporary, so the file is closed and complete when the function returns. Missing
// parent folders are created here, which WriteWav does not do.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Writes the value's bytes as they lie in memory. Callers name T explicitly, since it fixes the
// width of the header field.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

// A 16-bit PCM WAV file (little-endian, as on the machines we build for).
void WriteWav(const std::filesystem::path& path, int rate, int channels,
              const std::vector<std::int16_t>& frames) {
    std::ofstream out(path, std::ios::binary);
    // The vector holds interleaved samples, one entry per channel, at 2 bytes each: 4800 stereo
    // frames are 9600 entries and 19200 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(frames.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    Put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(channels));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: at 48000 Hz in stereo these are 192000 and 4. They
    // have to agree with the rate and channel fields above.
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(channels * 2));
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
    for (std::int16_t sample : frames) {
        Put<std::int16_t>(out, sample);
    }
}

TEST(WavClips, LoadAsMonoFloatsAtTheMixRate) {
    Testing::TempDirectory dir;
    const auto path = dir.path() / "Beep.wav";
    // Stereo: left 0.5, right 0 (averaged to 0.25), 4800 frames at 48 kHz.
    std::vector<std::int16_t> frames;
    for (int i = 0; i < 4800; ++i) {
        // 16384 out of 32768 is 0.5 on the left; averaged with the silent right channel it gives
        // 0.25.
        frames.push_back(16384);
        frames.push_back(0);
    }
    WriteWav(path, 48000, 2, frames);
    AudioClipPtr clip = AudioClip::LoadWav(path.string(), "Beep");
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->sampleCount(), 4800);
    EXPECT_NEAR(clip->length(), 0.1, 1e-9);
    EXPECT_NEAR(clip->samples()[100], 0.25f, 0.01f);

    // Another rate is resampled to ours: the length in seconds stays.
    const auto slow = dir.path() / "Slow.wav";
    WriteWav(slow, 24000, 1, std::vector<std::int16_t>(2400, 8192));
    // 2400 frames at 24000 Hz also last 0.1 s. The tolerance is wider than above, to leave room
    // for the resampler at the ends.
    EXPECT_NEAR(AudioClip::LoadWav(slow.string(), "Slow")->length(), 0.1, 0.005);
}

TEST(WavClips, ThatCannotBeReadNameTheirFile) {
    Testing::TempDirectory dir;
    const auto path = dir.path() / "Broken.wav";
    // Starts like a RIFF file but has no valid contents after it, so the loader gets past the
    // first bytes before it can fail.
    WriteText(path, "RIFF....not a wave");
    try {
        AudioClip::LoadWav(path.string(), "Broken");
        FAIL() << "a broken WAV loaded";
    } catch (const AudioClipError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
}

TEST(SynthesizedClips, SumTheirLayersOverTheGivenDurationTheSameWayEveryTime) {
    const std::string description = R"({"duration": 0.5, "volume": 0.5, "seed": 3, "layers": [
        {"waveform": "square", "frequency": 100, "volume": 0.5},
        {"waveform": "noise", "start": 0.25, "duration": 0.1,
         "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.5, "release": 0.05}}]})";
    AudioClipPtr clip = SynthesizeClip("Buzz", description, "Buzz.json");
    AudioClipPtr again = SynthesizeClip("Buzz", description, "Buzz.json");
    // 0.5 s at 48000 samples a second.
    EXPECT_EQ(clip->sampleCount(), 24000);
    // The noise must come out the same for the same seed, so the two clips are compared sample by
    // sample, without a tolerance.
    EXPECT_EQ(clip->samples(), again->samples());
    // Before the noise starts only the square sounds: ±0.5 × 0.5.
    EXPECT_FLOAT_EQ(std::abs(clip->samples()[100]), 0.25f);
    // The noise starts at 0.25 s, which is sample 12000, so 11000 is still before it. It ends 0.1
    // s later at 16800, so 18000 below lies after it, with the release counted inside the layer's
    // duration.
    EXPECT_FLOAT_EQ(std::abs(clip->samples()[11000]), 0.25f);
    // After the noise layer's release it is the square alone again.
    EXPECT_FLOAT_EQ(std::abs(clip->samples()[18000]), 0.25f);
    // Within it, the noise adds to it.
    int differing = 0;
    // These 900 samples begin shortly after the noise does, during its attack. Asking for more
    // than 800 of them to differ leaves room for noise values that happen to be near zero.
    for (int i = 12100; i < 13000; ++i) {
        differing += std::abs(std::abs(clip->samples()[i]) - 0.25f) > 1e-4f ? 1 : 0;
    }
    EXPECT_GT(differing, 800);

    // A sweep: a sine from 1000 Hz down to 10 Hz crosses zero far more often early than late.
    AudioClipPtr sweep = SynthesizeClip("Sweep", R"({"duration": 1, "layers": [{"waveform": "sine",
        "frequency": {"start": 1000, "end": 10, "curve": "exponential"}}]})",
                                        "Sweep.json");
    // Counts sign changes between neighbouring samples in a range; a sine has two per cycle.
    auto crossings = [&](int from, int to) {
        int n = 0;
        for (int i = from + 1; i < to; ++i) {
            n += (sweep->samples()[i - 1] < 0) != (sweep->samples()[i] < 0) ? 1 : 0;
        }
        return n;
    };
    // Compares the first and last tenth of a second. Falling by a constant ratio, the sweep makes
    // about 80 cycles in the first and little more than one in the last, so a factor of 10 leaves
    // a wide margin.
    EXPECT_GT(crossings(0, 4800), 10 * crossings(43200, 48000));
}

TEST(SynthesizedClips, WithABadDescriptionNameTheFileAndTheField) {
    struct Case {
        const char* json;
        // The path as the message must quote it, quotation marks included. Layers count from zero,
        // so a fault in the second layer is "layers[1]".
        const char* field;
    };
    const Case cases[] = {
        {R"({"layers": [{"waveform": "sine"}]})", "\"duration\""},
        {R"({"duration": 0, "layers": [{"waveform": "sine"}]})", "\"duration\""},
        {R"({"duration": 1, "layers": []})", "\"layers\""},
        {R"({"duration": 1, "layers": [{"waveform": "sqare"}]})", "\"layers[0].waveform\""},
        {R"({"duration": 1, "layers": [{"waveform": "sine"}, {}]})", "\"layers[1].waveform\""},
        {R"({"duration": 1, "layers": [{"waveform": "saw", "frequency": {"end": 20}}]})",
         "\"layers[0].frequency.start\""},
        {R"({"duration": 1, "layers": [{"waveform": "saw", "frequency": {"start": 20, "curve": "cubic"}}]})",
         "\"layers[0].frequency.curve\""},
        {R"({"duration": 1, "layers": [{"waveform": "saw", "envelope": {"sustain": 2}}]})",
         "\"layers[0].envelope.sustain\""},
        {R"({"duration": 1, "layers": [{"waveform": "triangle", "noise": "some"}]})", "\"layers[0].noise\""},
        {R"({"duration": 1, "layers": [{"waveform": "sine", "colour": 1}]})", "\"layers[0].colour\""},
        {R"({"duration": 1, "volume": -1, "layers": [{"waveform": "sine"}]})", "\"volume\""},
    };
    // Every row has a single fault, so the message can be tied to one field. Missing,
    // out-of-range, misspelt and unknown entries must all be refused, none ignored or replaced by
    // a default.
    for (const Case& c : cases) {
        try {
            SynthesizeClip("Bad", c.json, "assets/audio/Bad.json");
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const AudioClipError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("assets/audio/Bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
    // JSON that breaks off has no field to blame, so only the error type is checked. The parser's
    // own exception must not come through.
    EXPECT_THROW(SynthesizeClip("Bad", "{\"duration\": ", "Bad.json"), AudioClipError);
}

TEST(TheClipLibrary, FindsClipsByNameAndValidationReportsBrokenClipsAndMissingNames) {
    Testing::TempDirectory dir;
    const std::string root = dir.path().string();
    WriteText(dir.path() / "audio/Click.json", R"({"duration": 0.05, "layers": [{"waveform": "sine"}]})");
    WriteText(dir.path() / "audio/Broken.json", R"({"duration": 0.05, "layers": [{"waveform": "hum"}]})");
    // Has to follow the WriteText calls, which create the audio folder; WriteWav would fail to
    // open its file without it.
    WriteWav(dir.path() / "audio/Beep.wav", 48000, 1, std::vector<std::int16_t>(480, 1000));
    WriteText(dir.path() / "scenes/Menu.json", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Clack"}, {"type": "AudioSource", "clip": "Click"}]}]})");
    WriteText(dir.path() / "build.json", R"({"scenes": ["Menu"]})");
    // The library's cache is shared by the whole process, so it is emptied before use and again at
    // the end, when the temporary directory is about to go.
    AudioClipLibrary::Clear();

    // Names come sorted and without extension, from both kinds of file. Broken is listed too, so
    // listing does not depend on a clip being loadable.
    EXPECT_EQ(AudioClipLibrary::Names(root), (std::vector<std::string>{"Beep", "Broken", "Click"}));
    EXPECT_EQ(AudioClipLibrary::Get(root, "Click")->sampleCount(), 2400);
    EXPECT_EQ(AudioClipLibrary::Get(root, "Beep")->sampleCount(), 480);
    // Two lookups must give the same clip object, not two syntheses of it.
    EXPECT_EQ(AudioClipLibrary::Get(root, "Click"), AudioClipLibrary::Get(root, "Click"));
    // A name is not a path: stepping out of the audio folder is refused with the same error type
    // as an unknown clip.
    EXPECT_THROW(AudioClipLibrary::Get(root, "../Click"), AudioClipError);
    EXPECT_THROW(AudioClipLibrary::Get(root, "Missing"), AudioClipError);

    const std::vector<std::string> errors = ValidateAssets(root);
    // Both texts must occur in the same message, so that a fault is reported against its own file.
    auto reported = [&](const std::string& a, const std::string& b) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(a) != std::string::npos && e.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("audio/Broken.json", "\"layers[0].waveform\""));
    EXPECT_TRUE(reported("Menu.json", "no audio clip \"Clack\""));
    // Exactly two: the intact clips and the source that plays "Click" must raise nothing.
    EXPECT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    AudioClipLibrary::Clear();
}

} // namespace
} // namespace Quillon
