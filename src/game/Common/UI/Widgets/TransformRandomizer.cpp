/*
 * Collects matching scene objects and overwrites their scale, rotation, position or colour with
 * random values. RandomGenerate is the way in, from Start or through RandomGenerateAll: it has
 * Find refill `objects`, then runs the passes over that list. The passes do no searching
 * themselves, so they depend on Find having succeeded first.
 */
#include "game/Common/UI/Widgets/TransformRandomizer.h"

#include "platform/app/Random.h"
#include "platform/async/ActiveLoop.h"
#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT_ENUM(SearchMethod, SearchByTag, SearchByName)
QUILLON_REFLECT_ENUM(WorldSpace, Local, World)
QUILLON_REFLECT(
    TransformRandomizer, field("randAtStart", &TransformRandomizer::randAtStart),
    field("search", &TransformRandomizer::search), field("objectsName", &TransformRandomizer::objectsName),
    field("objectsTag", &TransformRandomizer::objectsTag),
    field("randScale", &TransformRandomizer::randScale), field("minScale", &TransformRandomizer::minScale),
    field("maxScale", &TransformRandomizer::maxScale), field("randRot", &TransformRandomizer::randRot),
    field("rotSpace", &TransformRandomizer::rotSpace), field("minRot", &TransformRandomizer::minRot),
    field("maxRot", &TransformRandomizer::maxRot), field("randPos", &TransformRandomizer::randPos),
    field("posSpace", &TransformRandomizer::posSpace), field("minPos", &TransformRandomizer::minPos),
    field("maxPos", &TransformRandomizer::maxPos), field("randColor", &TransformRandomizer::randColor),
    field("randColorFromPalitra", &TransformRandomizer::randColorFromPalitra),
    field("colorName", &TransformRandomizer::colorName), field("minColor", &TransformRandomizer::minColor),
    field("maxColor", &TransformRandomizer::maxColor), field("Palitra", &TransformRandomizer::Palitra),
    method("RandomGenerateAll", &TransformRandomizer::RandomGenerateAll))

namespace {
float RandomBetween(float a, float b) {
    // Ordering the bounds first lets 5 and 2 draw from 2 to 5, the same as 2 and 5.
    return Random::Range(std::min(a, b), std::max(a, b));
}
glm::vec3 RandomBetween(const glm::vec3& a, const glm::vec3& b) {
    // Three separate draws, made in x, y, z order because braces evaluate left to right; keep the
    // order if a seeded sequence must repeat.
    return {RandomBetween(a.x, b.x), RandomBetween(a.y, b.y), RandomBetween(a.z, b.z)};
}

void CollectMatches(SceneObject& object, SearchMethod search, const std::string& text,
                    std::vector<SceneObject*>& out) {
    // An inactive object ends the search for its whole branch, since its children are inactive in
    // the hierarchy too.
    if (!object.activeInHierarchy()) {
        return;
    }
    const std::string& key = search == SearchMethod::SearchByTag ? object.tag() : object.name();
    // Whole-string, case-sensitive comparison; a match does not stop the descent, so matching
    // children are listed after their parent.
    if (key == text) {
        out.push_back(&object);
    }
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        CollectMatches(transform.GetChild(i)->sceneObject(), search, text, out);
    }
}
} // namespace

void TransformRandomizer::Start() {
    if (randAtStart) {
        RandomGenerate(0);
    }
}

bool TransformRandomizer::Find() {
    // These are raw, non-owning pointers, so the list is rebuilt for every run rather than reused
    // after objects may have been destroyed.
    objects.clear();
    const bool byTag = search == SearchMethod::SearchByTag;
    // By name, the objects' names are searched (not their tags).
    const std::string& text = byTag ? objectsTag : objectsName;
    SceneManager& scenes = ActiveLoop::RequireScenes();
    // Covers the roots of all the scenes the manager lists, not just the one holding this
    // component.
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        for (SceneObject* root : scenes.GetSceneAt(i).GetRootSceneObjects()) {
            CollectMatches(*root, search, text, objects);
        }
    }
    if (objects.empty()) {
        Log::Info((byTag ? "There are no objects with Tag: " : "There are no objects with Name: ") + text);
        Log::Info("There are no search results.");
        return false;
    }
    return true;
}

void TransformRandomizer::RandomGenerate(int rnd) {
    if (!Find()) {
        return;
    }
    switch (rnd) {
    case 1:
        RandomScale();
        break;
    case 2:
        RandomRotation();
        break;
    case 3:
        RandomPosition();
        break;
    case 4:
        RandomColor();
        break;
    // 0 lands here, as do 5 or -1, and only this path looks at the switches such as `randScale`;
    // cases 1 to 4 run even when their switch is off.
    default:
        if (randScale) {
            RandomScale();
        }
        if (randRot) {
            RandomRotation();
        }
        if (randPos) {
            RandomPosition();
        }
        if (randColor) {
            RandomColor();
        }
        break;
    }
}

void TransformRandomizer::RandomScale() {
    for (SceneObject* object : objects) {
        // Axes are drawn independently, so proportions change: bounds 0 to 1 might give (0.2, 0.9,
        // 0.5).
        object->transform().localScale(RandomBetween(minScale, maxScale));
    }
    Log::Info(std::to_string(objects.size()) + " objects was scaled.");
}

void TransformRandomizer::RandomRotation() {
    for (SceneObject* object : objects) {
        const glm::vec3 angles = RandomBetween(minRot, maxRot);
        // World angles ignore the parent's rotation, while local ones are applied on top of it.
        if (rotSpace == WorldSpace::World) {
            object->transform().eulerAngles(angles);
        } else {
            object->transform().localEulerAngles(angles);
        }
    }
    Log::Info(std::to_string(objects.size()) + " objects was rotated.");
}

void TransformRandomizer::RandomPosition() {
    for (SceneObject* object : objects) {
        const glm::vec3 position = RandomBetween(minPos, maxPos);
        // Local bounds are measured from the parent, so the same range lands elsewhere under a
        // moved parent.
        if (posSpace == WorldSpace::World) {
            object->transform().position(position);
        } else {
            object->transform().localPosition(position);
        }
    }
    Log::Info(std::to_string(objects.size()) + " objects was dislocated.");
}

void TransformRandomizer::RandomColor() {
    // Checked before the loop because a draw from an empty palette has no valid index to return.
    if (randColorFromPalitra && Palitra.empty()) {
        Log::Info("There are no color in the array!");
        return;
    }
    for (SceneObject* object : objects) {
        // A mesh renderer has one material, its colour "_Color".
        auto* renderer = object->GetComponent<MeshRenderer>();
        // One object without a renderer is skipped and the rest can still get a colour.
        if (renderer == nullptr) {
            Log::Info("There are no materials on " + object->name() + ".");
            continue;
        }
        if (colorName != "_Color") {
            Log::Info(object->name() + " material was not colored.");
            continue;
        }
        if (randColorFromPalitra) {
            renderer->color(
                Palitra[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Palitra.size())))]);
        } else {
            // Channels are drawn separately, alpha included, so the default bounds can give an
            // alpha below 1.
            renderer->color(
                Color{RandomBetween(minColor.r, maxColor.r), RandomBetween(minColor.g, maxColor.g),
                      RandomBetween(minColor.b, maxColor.b), RandomBetween(minColor.a, maxColor.a)});
        }
    }
    Log::Info(std::to_string(objects.size()) + " materials was colored.");
}

} // namespace Quillon
