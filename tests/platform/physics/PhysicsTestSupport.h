/*
 * Builds collider and body descriptions and records contacts, so that a test can set up a scene in
 * a few calls and check the outcome as a short string. A RecordingListener is attached to a world,
 * and each contact callback during a step appends to its one list. PhasesOf then filters that list
 * down to one pair, and Runs shortens a long phase string to counts.
 */
#pragma once

#include "platform/physics/PhysicsWorld.h"

#include <string>
#include <vector>

namespace Quillon::Testing {

inline ColliderDesc Box(glm::vec3 size, bool isTrigger = false, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box;
    desc.size = size;
    desc.isTrigger = isTrigger;
    desc.layer = layer;
    return desc;
}

inline ColliderDesc Sphere(float radius, bool isTrigger = false, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere;
    desc.radius = radius;
    desc.isTrigger = isTrigger;
    desc.layer = layer;
    return desc;
}

inline ColliderDesc Capsule(float radius, float height, int direction = 1) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Capsule;
    desc.radius = radius;
    desc.height = height;
    desc.direction = direction;
    return desc;
}

// glm::quat takes w first, so (1, 0, 0, 0) is the identity: a pose without any turn.
inline Pose At(float x, float y, float z) {
    return Pose{glm::vec3(x, y, z), glm::quat(1, 0, 0, 0)};
}

inline BodyDesc Kinematic() {
    BodyDesc desc;
    desc.isKinematic = true;
    return desc;
}

inline BodyDesc Floating(float mass = 1.0f) {
    BodyDesc desc;
    desc.mass = mass;
    desc.useGravity = false;
    return desc;
}

struct RecordedContact {
    ContactPhase phase;
    bool trigger;
    ContactPair pair;
};

// Keeps every contact the world reports, in order.
class RecordingListener : public ContactListener {
public:
    void OnTriggerContact(ContactPhase phase, const ContactPair& pair) override {
        contacts.push_back({phase, true, pair});
    }
    void OnCollisionContact(ContactPhase phase, const ContactPair& pair) override {
        contacts.push_back({phase, false, pair});
    }

    // The phases reported for the pair of `a` and `b`, in order, as letters: "E", "S", "X".
    std::string PhasesOf(ColliderId a, ColliderId b) const {
        // Both orders of the pair match, so a test need not know which collider the world reports
        // first. A pair without reports gives an empty string.
        std::string phases;
        for (const auto& contact : contacts) {
            bool match = (contact.pair.collider0 == a && contact.pair.collider1 == b) ||
                         (contact.pair.collider0 == b && contact.pair.collider1 == a);
            if (match) {
                phases += contact.phase == ContactPhase::Enter  ? "E"
                          : contact.phase == ContactPhase::Stay ? "S"
                                                                : "X";
            }
        }
        return phases;
    }

    std::vector<RecordedContact> contacts;
};

// "EEESSSX" -> "E3 S3 X1": the run lengths of a phase string.
inline std::string Runs(const std::string& phases) {
    std::string runs;
    // j stops at the first character that differs from the one at i, so each pass moves i on by at
    // least one. For "EEES", i goes 0, 3, 4 and the result is "E3 S1"; an empty input gives an
    // empty result.
    for (std::size_t i = 0; i < phases.size();) {
        std::size_t j = i;
        while (j < phases.size() && phases[j] == phases[i]) {
            ++j;
        }
        if (!runs.empty()) {
            runs += ' ';
        }
        runs += phases[i];
        runs += std::to_string(j - i);
        i = j;
    }
    return runs;
}

} // namespace Quillon::Testing
