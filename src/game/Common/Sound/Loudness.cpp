/*
 * Maps loudness to source or listener volume and back with two inverse power curves. Writes are
 * clamped first, reads are not.
 */
#include "game/Common/Sound/Loudness.h"

#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Quillon {
namespace {

float ClampLoudness(float value) {
    // NaN needs its own test, because std::clamp would pass it through.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// About 1.661, so loudness 0.25 becomes volume 0.1. `get` divides by `set` and must stay defined
// after it.
const float Loudness::Exponents::set = std::log(10.0f) / std::log(4.0f);
const float Loudness::Exponents::get = 1.0f / Loudness::Exponents::set;

float Loudness::GetLoudness(const AudioSource& source) {
    return std::pow(source.volume(), Exponents::get);
}

float Loudness::SetLoudness(AudioSource& source, float value) {
    const float volume = std::pow(ClampLoudness(value), Exponents::set);
    source.volume(volume);
    return volume;
}

float Loudness::Listener() {
    return std::pow(AudioListener::volume(), Exponents::get);
}

void Loudness::Listener(float value) {
    AudioListener::volume(std::pow(ClampLoudness(value), Exponents::set));
}

} // namespace Quillon
