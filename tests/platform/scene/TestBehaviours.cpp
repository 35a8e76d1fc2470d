/*
 * Registers the test component, configuration and struct types under the names and fields that the
 * scene JSON uses, and holds the journal in which behaviours record their callbacks.
 */
#include "TestBehaviours.h"

#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

using namespace SceneTests;

// A field needs an entry here to be settable from JSON. EarlyRecorder takes its fields from
// Recorder through base.
QUILLON_REFLECT(Recorder, field("label", &Recorder::label), field("recordFrames", &Recorder::recordFrames))
QUILLON_REFLECT(EarlyRecorder, base<Recorder>(), executionOrder(-1000))
QUILLON_REFLECT(Thrower)
QUILLON_REFLECT(Counter)
QUILLON_REFLECT(MessageReceiver, field("accepts", &MessageReceiver::accepts))
QUILLON_REFLECT(TestConfig, field("speed", &TestConfig::speed), field("levels", &TestConfig::levels),
                field("next", &TestConfig::next))
QUILLON_REFLECT(OtherConfig, field("value", &OtherConfig::value))
QUILLON_REFLECT_STRUCT(Spawn, field("point", &Spawn::point), field("count", &Spawn::count))
QUILLON_REFLECT(Linker, field("target", &Linker::target), field("targetTransform", &Linker::targetTransform),
                field("recorder", &Linker::recorder), field("recorders", &Linker::recorders),
                field("spawns", &Linker::spawns), field("prefab", &Linker::prefab),
                field("config", &Linker::config), field("killTarget", &Linker::killTarget),
                field("offset", &Linker::offset))

namespace SceneTests {

// Created on first use and returned by reference, so callers clear and append to the same vector.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> JournalWithout(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const std::string& line : Journal()) {
        // "a:FixedUpdate" gives "FixedUpdate". Without a colon, npos + 1 wraps to 0 and the whole
        // line is compared.
        const std::string event = line.substr(line.find(':') + 1);
        if (std::find(events.begin(), events.end(), event) == events.end()) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace SceneTests
} // namespace Quillon
