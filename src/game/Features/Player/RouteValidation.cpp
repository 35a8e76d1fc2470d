/*
 * Finds routes that cannot work and checkpoints a route would miss, and reports them as text
 * through two validation rules registered at start-up. The rule per object asks
 * RouteBindingProblems what one binding lacks. The rule per scene asks RouteSceneProblems, which
 * gathers route objects and checkpoints from the given roots and hands the first helicopter and
 * the first look-at marker to CheckCheckpointDepths. That function rebuilds the path, walks it in
 * small steps and compares the stretch inside each checkpoint's collider with the furthest move of
 * one frame. It skips what the per-object rule already reports.
 */
#include "game/Features/Player/RouteValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddAutoPathComponent.h"
#include "game/Core/SceneBinding/BoundExtenders.h"
#include "game/Core/SceneBinding/CollisionEventsDetector.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/app/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/PathAnimation.h"
#include "platform/tween/TweenPath.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Quillon {

namespace {

struct RouteKind {
    const char* processor;
    const char* what;     // in messages
    bool detectsTriggers; // moves through checkpoints, so needs a trigger and a detector
};

// The order matters: RouteSceneProblems uses these positions as indices, 0 for the helicopter and
// 1 for the look-at marker. The player, at 2, is only checked for duplicates there.
constexpr RouteKind kRouteKinds[] = {
    {"AddHelicopterPathComponent", "helicopter", true},
    {"AddPlayerLookAtComponent", "look-at marker", true},
    {"AddPlayerComponent", "player", false},
};

constexpr const char* kHelicopterCheckpoints[] = {"AddStopHelicopterCPComponent",
                                                  "AddStartStageHelicopterCPComponent"};
// Only element 0 is read, so a second name would need a loop in both IsCheckpoint and
// RouteSceneProblems.
constexpr const char* kLookAtCheckpoints[] = {"AddStopLookAtCPComponent"};

bool IsCheckpoint(const SceneObjectEntity& binding) {
    for (const char* processor : kHelicopterCheckpoints) {
        if (NamesProcessor(binding, processor)) {
            return true;
        }
    }
    return NamesProcessor(binding, kLookAtCheckpoints[0]);
}

// Three significant digits, not three decimals: 12.345 becomes 12.3 and 0.01234 becomes 0.0123.
std::string Number(float value) {
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

// The first match in the order GatherBoundBehaviours lists them, or null. With triggerOnly, solid
// colliders are passed over.
Collider* FirstCollider(const SceneObjectEntity& binding, bool triggerOnly) {
    std::vector<Behaviour*> behaviours;
    GatherBoundBehaviours(binding, behaviours);
    for (Behaviour* behaviour : behaviours) {
        auto* collider = dynamic_cast<Collider*>(behaviour);
        if (collider != nullptr && (!triggerOnly || collider->isTrigger())) {
            return collider;
        }
    }
    return nullptr;
}

// The radius of the largest ball the collider surely holds around its centre.
float InnerRadius(const Collider* collider) {
    // A route object without a trigger collider arrives here as null and is then measured as a
    // bare point.
    if (collider == nullptr) {
        return 0.0f;
    }
    const glm::vec3 scale = glm::abs(collider->transform().lossyScale());
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        // A box of size (2, 4, 6) at scale 1 has half sizes (1, 2, 3), so the radius is 1.
        const glm::vec3 half = box->size() * scale * 0.5f;
        return std::min({half.x, half.y, half.z});
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
        return sphere->radius() * std::min({scale.x, scale.y, scale.z});
    }
    // Other shapes count as a point, which can only shorten the measured overlap.
    return 0.0f;
}

// Whether a route object centred at `point` (holding a ball of `reach`) overlaps the checkpoint's
// collider. Boxes are widened by the reach along their own axes, so their corners count a little
// generously.
bool Overlaps(const Collider& checkpoint, glm::vec3 point, float reach) {
    const Transform& transform = checkpoint.transform();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&checkpoint)) {
        // The floor keeps the division below finite for an object flattened to zero on some axis.
        const glm::vec3 scale = glm::max(glm::abs(transform.lossyScale()), glm::vec3(1e-6f));
        const glm::vec3 local = transform.InverseTransformPoint(point) - box->center();
        // The test runs in the checkpoint's local space, so the reach, a world length, is divided
        // by the scale: a reach of 1 at scale 2 is 0.5 local units.
        const glm::vec3 limit = box->size() * 0.5f + reach / scale;
        return std::abs(local.x) <= limit.x && std::abs(local.y) <= limit.y && std::abs(local.z) <= limit.z;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&checkpoint)) {
        const glm::vec3 scale = glm::abs(transform.lossyScale());
        // The largest axis scale is taken here, where InnerRadius takes the smallest: the
        // checkpoint is measured generously, the moving object strictly.
        const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
        return glm::distance(transform.TransformPoint(sphere->center()), point) <= radius + reach;
    }
    return true; // another shape: not measured
}

// The steepest slope of the ease: how much faster than its average the route moves at its fastest.
float SteepestSlope(Ease ease) {
    constexpr int kSamples = 1000;
    float steepest = 0.0f;
    float previous = EvaluateEase(ease, 0.0f);
    // Takes the largest change between neighbouring samples as a slope. A linear ease gives 1; one
    // that follows t squared gives about 2, since its last step is 1 - 0.998001 = 0.001999, times
    // 1000.
    for (int i = 1; i <= kSamples; ++i) {
        const float value = EvaluateEase(ease, static_cast<float>(i) / kSamples);
        steepest = std::max(steepest, std::abs(value - previous) * kSamples);
        previous = value;
    }
    return steepest;
}

// The path must not be null by the time CheckCheckpointDepths gets it; the reach is the
// InnerRadius of the moving object's trigger.
struct Route {
    const PathAnimation* path = nullptr;
    float reach = 0.0f;
};

// Requires each checkpoint to hold the route for at least the longest move of one frame. For a 100
// unit route lasting 20 seconds, with a linear ease and a longest frame of 0.1 seconds, the speed
// is 5 and the required depth 0.5 units.
void CheckCheckpointDepths(const Route& route, const char* what,
                           std::span<const SceneObjectEntity* const> checkpoints,
                           std::vector<std::string>& problems) {
    const PathAnimation& path = *route.path;
    // The negated comparison also turns away a NaN duration, which "duration <= 0" would let
    // through.
    if (path.waypoints.empty() || !(path.duration > 0.0f)) {
        return; // reported on the route object itself
    }
    const Transform& moved = path.transform();
    // Local waypoints lie in the parent's space; without a parent they are already world
    // positions.
    const Transform* space = path.isLocal ? moved.parent() : nullptr;
    std::vector<glm::vec3> points;
    // The object's own position is the first point of the path, ahead of the waypoints.
    points.push_back(moved.position());
    for (const glm::vec3& waypoint : path.waypoints) {
        points.push_back(space != nullptr ? space->TransformPoint(waypoint) : waypoint);
    }
    TweenPath walk;
    walk.Build(points, path.pathType, path.isClosedPath);
    const float length = walk.length();
    if (!(length > 0.0f)) {
        return;
    }
    // In a speed-based path the duration field holds units per second, so it is the speed itself.
    const float speed = path.isSpeedBased ? path.duration : length / path.duration;
    const float perFrame = speed * SteepestSlope(path.ease) * LongestFrameSeconds();
    // About one sample every 0.02 units: 100 units give some 5000. Short routes still get 2000,
    // and beyond 2000 units the cap makes the steps longer.
    const int samples = std::clamp(static_cast<int>(length / 0.02f), 2000, 100000);
    const float step = length / static_cast<float>(samples);
    for (const SceneObjectEntity* checkpoint : checkpoints) {
        const Collider* collider = FirstCollider(*checkpoint, false);
        if (collider == nullptr) {
            continue; // reported on the checkpoint itself
        }
        // The longest stretch of the route between a first and a last overlapping sample.
        float longest = 0.0f;
        bool touched = false;
        // Index of the first sample in the current overlap, or -1 outside the collider.
        int runStart = -1;
        for (int i = 0; i <= samples; ++i) {
            const glm::vec3 point = walk.PointAt(static_cast<float>(i) / static_cast<float>(samples));
            if (!Overlaps(*collider, point, route.reach)) {
                // Leaving the collider ends the run, so two separate crossings are not added
                // together.
                runStart = -1;
                continue;
            }
            touched = true;
            runStart = runStart < 0 ? i : runStart;
            // A run from sample 100 to 150 with steps of 0.02 is 1 unit deep; a lone overlapping
            // sample has depth 0.
            longest = std::max(longest, static_cast<float>(i - runStart) * step);
        }
        const std::string where = "object \"" + checkpoint->sceneObject().path() + "\": ";
        if (!touched) {
            problems.push_back(where + "the " + std::string(what) +
                               " route never passes through this checkpoint");
        } else if (longest < perFrame) {
            problems.push_back(where + "the " + std::string(what) + " route overlaps this checkpoint for " +
                               Number(longest) + " units, but one slow frame moves the " + what + " up to " +
                               Number(perFrame) + " units: make it at least that deep along the route (the " +
                               what + " could pass it unseen)");
        }
    }
}

} // namespace

// Comes from a default-constructed ApplicationSettings, so changing that default also changes the
// depth asked of checkpoints.
float LongestFrameSeconds() {
    return ApplicationSettings{}.maximumDeltaTime;
}

// The messages do not name the object; the caller adds its path. A binding that names several
// route processors is checked for each of them.
std::vector<std::string> RouteBindingProblems(const SceneObjectEntity& binding) {
    std::vector<std::string> problems;
    for (const RouteKind& kind : kRouteKinds) {
        if (!NamesProcessor(binding, kind.processor)) {
            continue;
        }
        const std::string what = kind.what;
        const auto* extender = BoundExtender<AddAutoPathComponent>(binding);
        const auto* path = extender != nullptr ? extender->GetComponent<PathAnimation>() : nullptr;
        // The path is null in both failing cases, so the extender has to be tested first to give
        // the right advice.
        if (extender == nullptr) {
            problems.push_back(what +
                               " has no AutoPath: add an AddAutoPathComponent (the route systems cannot "
                               "move it)");
        } else if (path == nullptr) {
            problems.push_back(what + " has no path: add a PathAnimation to the object of its "
                                      "AddAutoPathComponent (the route systems cannot move it)");
        } else {
            if (path->waypoints.empty()) {
                problems.push_back(what + "'s PathAnimation: field \"waypoints\" is empty (it goes nowhere)");
            }
            if (!(path->duration > 0.0f)) {
                problems.push_back(what + "'s PathAnimation: field \"duration\" is " +
                                   Number(path->duration) + "; it must be above 0");
            }
            // The player's path is exempt and may play by itself.
            if (path->autoPlay && kind.detectsTriggers) {
                problems.push_back(what +
                                   "'s PathAnimation: field \"autoPlay\" is true; the route must wait for "
                                   "Gameplay (it would set off in the main menu)");
            }
        }
        if (kind.detectsTriggers) {
            if (FirstCollider(binding, true) == nullptr) {
                problems.push_back(what + " has no trigger collider (it never reaches a checkpoint)");
            }
            if (BoundExtender<CollisionEventsDetector>(binding) == nullptr) {
                problems.push_back(what + " has no CollisionEventsDetector (it never reaches a checkpoint)");
            }
        }
    }
    // A solid collider is enough on a checkpoint; the trigger is asked of the route object.
    if (IsCheckpoint(binding) && FirstCollider(binding, false) == nullptr) {
        problems.push_back("checkpoint has no collider (no route can reach it)");
    }
    return problems;
}

std::vector<std::string> RouteSceneProblems(std::span<SceneObject* const> roots) {
    std::vector<std::string> problems;
    std::vector<const SceneObjectEntity*> routes[std::size(kRouteKinds)];
    std::vector<const SceneObjectEntity*> helicopterCheckpoints;
    std::vector<const SceneObjectEntity*> lookAtCheckpoints;
    for (SceneObject* root : roots) {
        ForEachBinding(*root, [&](SceneObjectEntity& binding) {
            for (std::size_t kind = 0; kind < std::size(kRouteKinds); ++kind) {
                if (NamesProcessor(binding, kRouteKinds[kind].processor)) {
                    routes[kind].push_back(&binding);
                }
            }
            for (const char* processor : kHelicopterCheckpoints) {
                if (NamesProcessor(binding, processor)) {
                    helicopterCheckpoints.push_back(&binding);
                    // Keeps a binding that names both helicopter processors from being listed, and
                    // reported, twice.
                    break;
                }
            }
            if (NamesProcessor(binding, kLookAtCheckpoints[0])) {
                lookAtCheckpoints.push_back(&binding);
            }
        });
    }
    for (std::size_t kind = 0; kind < std::size(kRouteKinds); ++kind) {
        // Starts at 1 so that each further object is reported against the first: three helicopters
        // give two problems.
        for (std::size_t extra = 1; extra < routes[kind].size(); ++extra) {
            problems.push_back("object \"" + routes[kind][extra]->sceneObject().path() + "\": a second " +
                               kRouteKinds[kind].what + " in the scene, after \"" +
                               routes[kind][0]->sceneObject().path() + "\" (there is only one)");
        }
    }
    const auto check = [&](std::size_t kind, std::span<const SceneObjectEntity* const> checkpoints) {
        if (routes[kind].empty()) {
            // One message, on the first checkpoint, stands for all the checkpoints of the absent
            // route.
            if (!checkpoints.empty()) {
                problems.push_back("object \"" + checkpoints.front()->sceneObject().path() +
                                   "\": checkpoint of a " + kRouteKinds[kind].what +
                                   " route, but the scene has no " + kRouteKinds[kind].what);
            }
            return;
        }
        // With duplicates only the first route object is measured; the others were reported above.
        const SceneObjectEntity& binding = *routes[kind].front();
        const auto* extender = BoundExtender<AddAutoPathComponent>(binding);
        const auto* path = extender != nullptr ? extender->GetComponent<PathAnimation>() : nullptr;
        if (path != nullptr) {
            CheckCheckpointDepths({path, InnerRadius(FirstCollider(binding, true))}, kRouteKinds[kind].what,
                                  checkpoints, problems);
        }
    };
    check(0, helicopterCheckpoints);
    check(1, lookAtCheckpoints);
    return problems;
}

namespace {
// The value is never read: the variable exists so that its initialiser registers both rules while
// the program's statics are being set up.
const bool routeValidationRegistered = [] {
    AddValidationRule("routes have what their systems read", [](const std::string& file, SceneObject& root,
                                                                std::vector<std::string>& errors) {
        ForEachBinding(root, [&](SceneObjectEntity& binding) {
            for (const std::string& problem : RouteBindingProblems(binding)) {
                errors.push_back(file + ": object \"" + binding.sceneObject().path() + "\": " + problem);
            }
        });
    });
    // These messages already carry the object's path, so only the file name is put in front.
    AddSceneValidationRule(
        "route checkpoints are passed",
        [](const std::string& file, std::span<SceneObject* const> roots, std::vector<std::string>& errors) {
            for (const std::string& problem : RouteSceneProblems(roots)) {
                errors.push_back(file + ": " + problem);
            }
        });
    return true;
}();
} // namespace

} // namespace Quillon
