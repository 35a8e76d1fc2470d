#pragma once

namespace Quillon {

class AudioSource;

// A perceptual volume curve: loudness 0..1 is written to a source as volume = loudness ^ set and
// read back as volume ^ get, so loudness 0.5 is a volume of about 0.316.
class Loudness {
public:
    struct Exponents {
        static const float set; // log base 4 of 10
        static const float get; // 1 / set
    };

    static float GetLoudness(const AudioSource& source);
    // Clamps `value` to [0, 1] (NaN counts as 0) and returns the volume set.
    static float SetLoudness(AudioSource& source, float value);

    // The global listener volume as a loudness.
    static float Listener();
    static void Listener(float value);
};

} // namespace Quillon
