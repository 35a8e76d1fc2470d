#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {

// A clip's file could not be read or its description is wrong; the message names the file and,
// for a description, the field.
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Mono float samples at the mixer's rate, from a WAV file or a synthesis description.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;

    AudioClip(std::string name, std::vector<float> samples);

    // Reads a WAV file of any format SDL reads and converts it to mono at kSampleRate (channels are
    // averaged). Throws AudioClipError naming the path.
    static std::shared_ptr<const AudioClip> LoadWav(const std::string& path, std::string name);

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const { return _samples; }
    std::int64_t sampleCount() const { return static_cast<std::int64_t>(_samples.size()); }
    // Seconds.
    double length() const { return static_cast<double>(_samples.size()) / kSampleRate; }

private:
    std::string _name;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Quillon
