/*
 * Gives the scene tests small behaviours and configuration types whose effects a test can read
 * back. Recorder turns lifecycle calls into lines of the shared Journal(), so several objects can
 * be checked against one common order of events. Other behaviours keep plain public counters
 * instead, and the reference-holding types give scene and configuration files fields to fill. The
 * journal is reached through a free function and outlives any single recorder, so a test that
 * checks it has to clear old lines first.
 */
#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <string>
#include <vector>

namespace Quillon::SceneTests {

// What the test behaviours did, in order: "<label>:<event>".
std::vector<std::string>& Journal();
// The journal without per-frame events, or only the lines of one label.
std::vector<std::string> JournalWithout(const std::vector<std::string>& events);

class Recorder : public Behaviour {
public:
    std::string label;
    bool recordFrames = true; // FixedUpdate / Update / LateUpdate lines

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { WriteFrame("FixedUpdate"); }
    void Update() override { WriteFrame("Update"); }
    void LateUpdate() override { WriteFrame("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Write("Quit"); }

protected:
    // The label is put in front at the time of the call, so it has to be set before the first
    // event; an empty one gives ":Awake".
    void Write(const std::string& event) { Journal().push_back(label + ":" + event); }
    void WriteFrame(const std::string& event) {
        if (recordFrames) {
            Write(event);
        }
    }
};

// Registered with execution order -1000, like the game's scene bindings.
class EarlyRecorder : public Recorder {};

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so a test can still see how often the update was entered
        // although it never returns normally.
        ++updates;
        throw std::runtime_error("update broke");
    }
};

class Counter : public Behaviour {
public:
    int updates = 0;
    int fixedUpdates = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

class MessageReceiver : public Behaviour {
public:
    std::string accepts = "Ping";
    int received = 0;
    bool HandleMessage(const std::string& name) override {
        // The match is exact, so "ping" is refused when "Ping" is accepted, and a refused message
        // leaves the count alone.
        if (name != accepts) {
            return false;
        }
        ++received;
        return true;
    }
};

class TestConfig : public ConfigAsset {
public:
    float speed = 1;
    std::vector<int> levels;
    // A configuration that can point to another of its own type, which allows chains of assets.
    ConfigRef<TestConfig> next;
};

class OtherConfig : public ConfigAsset {
public:
    int value = 0;
};

struct Spawn {
    Ref<SceneObject> point;
    int count = 0;
};

class Linker : public Behaviour {
public:
    Ref<SceneObject> target;
    Ref<Transform> targetTransform;
    Ref<Recorder> recorder;
    std::vector<Ref<Recorder>> recorders;
    std::vector<Spawn> spawns;
    TemplateRef prefab;
    ConfigRef<TestConfig> config;
    int killTarget = 0;
    glm::vec3 offset{0};
};

} // namespace Quillon::SceneTests
