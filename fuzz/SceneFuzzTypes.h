/*
 * Plain data types whose fields span numbers, text, vectors, lists, nested structs and references.
 * The behaviour holds waves and a config, and the config can point to another, so one file can
 * reach nested and linked data.
 */
#pragma once

// Designer types with a field of every kind the binder reads, for the scene fuzzer.

#include "platform/reflect/Color.h"
#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon::FuzzTypes {

// The gap before 7 keeps a value from being mistaken for a position in the list.
enum class Mode { Off, Slow, Fast = 7 };

struct Wave {
    int count = 0;
    std::uint8_t small = 0;
    std::vector<Mode> modes;
    Ref<SceneObject> point;
};

class FuzzConfig : public ConfigAsset {
public:
    double precise = 0;
    std::vector<float> curve;
    // Refers to its own type, so configs can form chains or loops.
    ConfigRef<FuzzConfig> next;
};

class FuzzEverything : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    unsigned short port = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Mode mode = Mode::Off;
    glm::vec2 v2{0};
    glm::ivec2 range{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat rotation{1, 0, 0, 0};
    Color tint;
    std::vector<int> numbers;
    std::vector<Wave> waves;
    Wave first;
    Ref<SceneObject> target;
    Ref<Transform> targetTransform;
    Ref<FuzzEverything> other;
    std::vector<Ref<FuzzEverything>> others;
    TemplateRef prefab;
    ConfigRef<FuzzConfig> config;
};

} // namespace Quillon::FuzzTypes
