#pragma once

#include "platform/audio/AudioClip.h"

#include <string>

namespace Quillon {

// Builds a clip from a JSON description (assets/audio/<Name>.json):
//
//   {"duration": 0.25, "volume": 0.9, "seed": 7, "layers": [
//     {"waveform": "noise", "envelope": {"attack": 0.002, "decay": 0.06, "sustain": 0, "release": 0}},
//     {"waveform": "sine", "frequency": {"start": 160, "end": 45, "curve": "exponential"},
//      "noise": 0.1, "volume": 0.8, "start": 0, "duration": 0.2}]}
//
// Clip: "duration" (seconds, > 0, at most 60), "volume" (0..4, default 1), "seed" (noise, default 1),
// "layers" (at least one), summed. Layer: "waveform" (sine, square, saw, triangle, noise),
// "frequency" (Hz: a number, or {"start", "end", "curve": linear | exponential}; default 440),
// "envelope" {"attack", "decay", "sustain" (level 0..1), "release"} (seconds; default a flat 1),
// "noise" (share of white noise mixed into the tone, 0..1), "volume" (default 1), "start" and
// "duration" (where the layer sounds within the clip; default all of it).
// Throws AudioClipError "<path>: field "<field>": <problem>".
AudioClipPtr SynthesizeClip(const std::string& name, const std::string& jsonText, const std::string& path);

} // namespace Quillon
