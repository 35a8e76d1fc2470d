/*
 * Opens the system audio device with SDL pointed at a driver that does not exist, and checks that
 * a usable dummy device comes back, that the mixer can advance on it, and that a single log line
 * results. The variable has to be set before the device is opened, and the log capture spans both
 * the opening and the closing.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Quillon {
namespace {

// Sets an environment variable for the test's length.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied because the pointer getenv returns may stop being valid once
        // setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            _previous = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (_previous) {
            setenv(_name, _previous->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // A bare pointer, so the name must outlive this object; a string literal does.
    const char* _name;
    std::optional<std::string> _previous;
};

TEST(TheSystemDevice, FallsBackToSdlsDummyDriverWithOneLogLineWhenTheDriverCannotStart) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    Testing::LogCapture log;
    {
        std::unique_ptr<AudioDevice> device = OpenSystemAudioDevice();
        EXPECT_EQ(device->name(), "dummy");
        // Nothing is queued yet: a frame owes at least the queue's length.
        EXPECT_GE(device->SamplesOwed(1.0 / 60), static_cast<std::size_t>(0.05 * AudioClip::kSampleRate));
        AudioMixer::instance().Reset();
        AudioMixer::instance().device(std::move(device));
        AudioMixer::instance().Frame(1.0 / 60);
        EXPECT_GT(AudioMixer::instance().sampleTime(), 0);
        AudioMixer::instance().Reset(); // closes it
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("dummy driver"), std::string::npos) << log.lines()[0].text;

    // Closed cleanly: it opens again.
    log.Clear();
    EXPECT_EQ(OpenSystemAudioDevice()->name(), "dummy");
}

} // namespace
} // namespace Quillon
