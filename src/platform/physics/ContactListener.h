#pragma once

#include "platform/physics/ContactPair.h"

namespace Quillon {

// Receives a world's contacts while PhysicsWorld::Simulate runs. Each touching pair is reported
// once per step: Enter on the first step it touches, Stay on each later one, Exit on the first step
// it no longer does. Handlers may change the world (move, enable, disable, destroy, query), but not
// step it.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    // The bodies have moved; contacts of the step follow.
    virtual void OnStepped() {}
    virtual void OnTriggerContact(ContactPhase phase, const ContactPair& pair) = 0;
    virtual void OnCollisionContact(ContactPhase phase, const ContactPair& pair) = 0;
};

} // namespace Quillon
