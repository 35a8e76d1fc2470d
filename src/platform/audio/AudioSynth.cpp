/*
 * Synthesizes audio clips from JSON descriptions. SynthesizeClip parses the text and has Reader
 * and ReadLayer check every layer before any sound is made, so a bad description throws without
 * rendering anything. Render then adds each layer into one shared buffer, shaping its tone with
 * EnvelopeAt. All layers draw from a single noise generator in list order, so reordering or
 * lengthening a noisy layer changes the noise that later layers receive.
 */
#include "platform/audio/AudioSynth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace Quillon {
namespace {

using Json = nlohmann::json;

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release are in seconds and sustain is a level. The defaults leave the tone at
// a flat 1.
struct Envelope {
    double attack = 0;
    double decay = 0;
    double sustain = 1;
    double release = 0;
};

// Start is in seconds from the clip's beginning, while the envelope and the frequency sweep run on
// the layer's own time.
struct Layer {
    Waveform waveform = Waveform::Sine;
    double startHz = 440;
    double endHz = 440;
    bool exponential = false;
    Envelope envelope;
    double noise = 0;
    double volume = 1;
    double start = 0;
    double duration = -1; // the rest of the clip
};

// Reads a description, naming the file and the field in every error.
class Reader {
public:
    explicit Reader(const std::string& path) : _path(path) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw AudioClipError(_path + ": field \"" + field + "\": " + problem);
    }

    // Rejecting unknown keys turns a misspelling into an error instead of a silent default:
    // "volum" in the first layer is reported as layers[0].volum. At the top level `where` is empty
    // and the key stands alone.
    void OnlyKeys(const Json& object, const std::string& where,
                  std::initializer_list<const char*> keys) const {
        for (const auto& [key, value] : object.items()) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
                Fail(where.empty() ? key : where + "." + key, "unknown field");
            }
        }
    }

    // Both bounds are inclusive. Only an absent key gives the fallback, which is not
    // range-checked; an explicit null is present and fails as a non-number.
    double Number(const Json& object, const char* key, const std::string& field, double fallback, double min,
                  double max) const {
        if (!object.contains(key)) {
            return fallback;
        }
        // The key must be known to exist here, because indexing a const JSON object with a missing
        // key is undefined.
        const Json& value = object[key];
        if (!value.is_number()) {
            Fail(field, "expected a number, got " + value.dump());
        }
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max) {
            Fail(field, "expected a number in " + Format(min) + ".." + Format(max) + ", got " + value.dump());
        }
        return number;
    }

private:
    static std::string Format(double value) {
        std::string text = std::to_string(value);
        // to_string writes six decimals, so 20000.000000 becomes "20000." here and loses its point
        // below, while 0.500000 becomes 0.5.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

    // A reference, so the path string has to outlive the reader.
    const std::string& _path;
};

// Also bounds the sample buffer, whose size follows from the clip's duration.
constexpr double kMaxDuration = 60;
constexpr double kMaxHz = 20000;

Layer ReadLayer(const Reader& reader, const Json& json, const std::string& where, double clipDuration) {
    if (!json.is_object()) {
        reader.Fail(where, "expected an object, got " + json.dump());
    }
    reader.OnlyKeys(json, where,
                    {"waveform", "frequency", "envelope", "noise", "volume", "start", "duration"});
    Layer layer;
    if (!json.contains("waveform")) {
        reader.Fail(where + ".waveform", "missing (one of sine, square, saw, triangle, noise)");
    }
    const Json& wave = json["waveform"];
    static const std::pair<const char*, Waveform> kWaveforms[] = {{"sine", Waveform::Sine},
                                                                  {"square", Waveform::Square},
                                                                  {"saw", Waveform::Saw},
                                                                  {"triangle", Waveform::Triangle},
                                                                  {"noise", Waveform::Noise}};
    const auto* found = std::find_if(std::begin(kWaveforms), std::end(kWaveforms), [&](const auto& entry) {
        // The type test comes first because get<std::string> throws on another type; a non-string
        // thus falls through to the error below.
        return wave.is_string() && wave.get<std::string>() == entry.first;
    });
    if (found == std::end(kWaveforms)) {
        reader.Fail(where + ".waveform",
                    "expected one of sine, square, saw, triangle, noise, got " + wave.dump());
    }
    layer.waveform = found->second;

    if (json.contains("frequency")) {
        const Json& frequency = json["frequency"];
        const std::string field = where + ".frequency";
        if (frequency.is_number()) {
            // A plain number sets both ends, which makes the sweep a steady pitch. The minimum of
            // 1 Hz keeps the ratio in Render's exponential sweep defined.
            layer.startHz = layer.endHz = reader.Number(json, "frequency", field, 440, 1, kMaxHz);
        } else if (frequency.is_object()) {
            reader.OnlyKeys(frequency, field, {"start", "end", "curve"});
            if (!frequency.contains("start")) {
                reader.Fail(field + ".start", "missing");
            }
            layer.startHz = reader.Number(frequency, "start", field + ".start", 440, 1, kMaxHz);
            // Without an end the pitch holds at the start frequency.
            layer.endHz = reader.Number(frequency, "end", field + ".end", layer.startHz, 1, kMaxHz);
            if (frequency.contains("curve")) {
                const Json& curve = frequency["curve"];
                if (curve == "exponential") {
                    layer.exponential = true;
                } else if (curve != "linear") {
                    reader.Fail(field + ".curve", "expected linear or exponential, got " + curve.dump());
                }
            }
        } else {
            reader.Fail(field,
                        "expected a number or {\"start\", \"end\", \"curve\"}, got " + frequency.dump());
        }
    }
    if (json.contains("envelope")) {
        const Json& envelope = json["envelope"];
        const std::string field = where + ".envelope";
        if (!envelope.is_object()) {
            reader.Fail(field,
                        "expected {\"attack\", \"decay\", \"sustain\", \"release\"}, got " + envelope.dump());
        }
        reader.OnlyKeys(envelope, field, {"attack", "decay", "sustain", "release"});
        layer.envelope.attack = reader.Number(envelope, "attack", field + ".attack", 0, 0, kMaxDuration);
        layer.envelope.decay = reader.Number(envelope, "decay", field + ".decay", 0, 0, kMaxDuration);
        layer.envelope.sustain = reader.Number(envelope, "sustain", field + ".sustain", 1, 0, 1);
        layer.envelope.release = reader.Number(envelope, "release", field + ".release", 0, 0, kMaxDuration);
    }
    layer.noise = reader.Number(json, "noise", where + ".noise", 0, 0, 1);
    layer.volume = reader.Number(json, "volume", where + ".volume", 1, 0, 4);
    layer.start = reader.Number(json, "start", where + ".start", 0, 0, clipDuration);
    // Read after start because the default depends on it: a 2 second clip with a start of 0.5
    // gives 1.5. An explicit duration may run past the clip, and Render then cuts the layer off at
    // the buffer's end, even in the middle of its release.
    layer.duration =
        reader.Number(json, "duration", where + ".duration", clipDuration - layer.start, 0, kMaxDuration);
    return layer;
}

// 0..1 over the layer's own time.
double EnvelopeAt(const Envelope& e, double t, double duration) {
    double level;
    // With an attack of 0 this is never true for t from 0 up, so the division by zero is not
    // reached; the decay branch is guarded the same way.
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        // Falls in a straight line from 1 to sustain. With attack 0.1, decay 0.2 and sustain 0.5,
        // t = 0.2 is halfway down and gives 0.75.
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    const double untilEnd = duration - t;
    // The release lies inside the duration, not after it, and scales whatever level the earlier
    // stages gave. With duration 1 and release 0.2, t = 0.9 halves the level.
    if (e.release > 0 && untilEnd < e.release) {
        level *= std::max(0.0, untilEnd / e.release);
    }
    return level;
}

// A small deterministic generator, so a description always gives the same samples.
class Noise {
public:
    // This shift-and-xor generator would stay at 0 forever from a state of 0, so that seed is
    // replaced.
    explicit Noise(std::uint32_t seed) : _state(seed == 0 ? 0x9E3779B9u : seed) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The divisor is half the largest 32-bit value, which maps the state onto -1..1.
        return static_cast<double>(_state) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t _state;
};

void Render(const Layer& layer, Noise& noise, std::vector<float>& out, double clipVolume) {
    const auto rate = static_cast<double>(AudioClip::kSampleRate);
    const auto first = static_cast<std::size_t>(std::llround(layer.start * rate));
    const auto count = static_cast<std::size_t>(std::llround(layer.duration * rate));
    double phase = 0; // in cycles
    // The second test drops the part of a layer that reaches past the clip's end.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double along = layer.duration > 0 ? t / layer.duration : 0;
        // The exponential sweep covers equal ratios in equal times: from 160 to 40 Hz it is at 80
        // halfway, where the linear one is at 100.
        const double hz = layer.exponential ? layer.startHz * std::pow(layer.endHz / layer.startHz, along)
                                            : layer.startHz + (layer.endHz - layer.startHz) * along;
        double tone;
        const double p = phase - std::floor(phase);
        switch (layer.waveform) {
        case Waveform::Sine:
            tone = std::sin(2 * std::numbers::pi * p);
            break;
        case Waveform::Square:
            tone = p < 0.5 ? 1.0 : -1.0;
            break;
        case Waveform::Saw:
            tone = 2 * p - 1;
            break;
        case Waveform::Triangle:
            // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back.
            tone = 1 - 4 * std::abs(p - 0.5);
            break;
        case Waveform::Noise:
        default:
            tone = noise.Next();
            break;
        }
        // A crossfade rather than a sum, so the tone stays within -1..1. Noise is drawn only when
        // it is used, so a pure tone does not shift the sequence for later layers.
        if (layer.noise > 0 && layer.waveform != Waveform::Noise) {
            tone = tone * (1 - layer.noise) + noise.Next() * layer.noise;
        }
        // Phase is accumulated step by step instead of computed as hz * t, so the wave stays
        // continuous while the frequency sweeps.
        phase += hz / rate;
        // Added to what earlier layers wrote and not limited here, so loud or overlapping layers
        // can pass ±1.
        out[first + i] += static_cast<float>(tone * EnvelopeAt(layer.envelope, t, layer.duration) *
                                             layer.volume * clipVolume);
    }
}

} // namespace

AudioClipPtr SynthesizeClip(const std::string& name, const std::string& jsonText, const std::string& path) {
    Json json;
    try {
        json = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw AudioClipError(path + ": not valid JSON (" + e.what() + ")");
    }
    const Reader reader(path);
    if (!json.is_object()) {
        throw AudioClipError(path + ": expected an object describing a clip, got " + json.dump());
    }
    reader.OnlyKeys(json, "", {"duration", "volume", "seed", "layers"});
    if (!json.contains("duration")) {
        reader.Fail("duration", "missing (seconds)");
    }
    const double duration = reader.Number(json, "duration", "duration", 0, 0, kMaxDuration);
    // Needed on top of the range check, whose lower bound of 0 is inclusive.
    if (!(duration > 0)) {
        reader.Fail("duration", "must be above 0");
    }
    const double volume = reader.Number(json, "volume", "volume", 1, 0, 4);
    // A double holds every 32-bit integer exactly, and the range keeps the later cast defined. A
    // fraction is cut off, so 7.9 acts as 7.
    const double seed = reader.Number(json, "seed", "seed", 1, 0, 4294967295.0);
    if (!json.contains("layers") || !json["layers"].is_array() || json["layers"].empty()) {
        reader.Fail("layers", "expected a list of at least one layer");
    }
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < json["layers"].size(); ++i) {
        layers.push_back(ReadLayer(reader, json["layers"][i], "layers[" + std::to_string(i) + "]", duration));
    }
    // The vector starts zeroed, which Render needs because it only adds.
    std::vector<float> samples(static_cast<std::size_t>(std::llround(duration * AudioClip::kSampleRate)));
    Noise noise(static_cast<std::uint32_t>(seed));
    for (const Layer& layer : layers) {
        Render(layer, noise, samples, volume);
    }
    return std::make_shared<const AudioClip>(name, std::move(samples));
}

} // namespace Quillon
