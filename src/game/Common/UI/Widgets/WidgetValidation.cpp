// Lets --validate report widget settings that play wrong: sprite sheets of fewer than one tile,
// frames outside the sheet, no frame rate, and random ranges given upside down.
#include "game/Common/UI/Widgets/AnimatorParameterBehaviours.h"
#include "game/Common/UI/Widgets/SpriteAnimation.h"
#include "game/Common/UI/Widgets/TransformRandomizer.h"
#include "game/Common/UI/Widgets/UISpriteAnimation.h"
#include "game/Common/UI/Widgets/UISpriteAnimationControlled.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// Builds the full path by recursing to the topmost parent, so nested names read like
// Canvas/Panel/Icon.
std::string WidgetPath(const SceneObject& object) {
    const Transform* parent = object.transform().parent();
    return parent != nullptr ? WidgetPath(parent->sceneObject()) + "/" + object.name() : object.name();
}

// Holds references only, so both the label and the error list must outlive it; CheckWidgetObject
// keeps it as a local for the length of one call.
struct WidgetSheetProblems {
    const std::string& where;
    std::vector<std::string>& errors;

    // Tests the settings as stored. The widgets write corrected counts back to the same fields in
    // Awake or Start, so running this after those would hide the mistakes.
    void Check(const char* type, int columns, int rows, float fps, int startingFrame, int frames,
               const char* framesField) {
        const std::string prefix = where + ": " + type + ": ";
        if (columns < 1 || rows < 1) {
            errors.push_back(prefix + "\"uvTieX\" and \"uvTieY\" must be 1 or more (got " +
                             std::to_string(columns) + " x " + std::to_string(rows) +
                             "); the sheet plays as one tile");
        }
        if (fps <= 0.0f) {
            errors.push_back(prefix + "\"fps\" must be above 0; the animation never advances");
        }
        // Uses the same floor of 1 as SpriteSheet, so the remaining checks judge the sheet as it
        // would be played: 0 x 4 counts as 4 tiles.
        const int tiles = (columns < 1 ? 1 : columns) * (rows < 1 ? 1 : rows);
        // Frames count from 0, so 8 tiles allow 0 to 7. A bad start is reported without the frame
        // count check, as the room left after it would mean nothing.
        if (startingFrame < 0 || startingFrame >= tiles) {
            errors.push_back(prefix + "\"startingFrame\" " + std::to_string(startingFrame) +
                             " is outside the " + std::to_string(tiles) + " tiles of the sheet");
        } else if (frames > tiles - startingFrame) {
            // With 8 tiles and a start of 6, 2 frames fit and 3 are reported. Counts of 0 and 1,
            // which the widgets take as unset, never get here because at least one tile remains.
            errors.push_back(prefix + "\"" + framesField + "\" " + std::to_string(frames) +
                             " runs past the " + std::to_string(tiles) + " tiles of the sheet");
        }
    }
};

void CheckRandomizerRange(const std::string& where, const char* field, float low, float high,
                          std::vector<std::string>& errors) {
    // Equal bounds pass, as the range is then one fixed value.
    if (low > high) {
        errors.push_back(where + ": TransformRandomizer: \"min" + std::string(field) + "\" is above \"max" +
                         field + "\"; the range is read the other way round");
    }
}

// Checks one object, then its children, adding to the shared error list instead of stopping at the
// first problem. An object may carry several of these widgets, and each kind is tested.
void CheckWidgetObject(const std::string& file, SceneObject& object, std::vector<std::string>& errors) {
    const std::string where = file + ": object \"" + WidgetPath(object) + "\"";
    WidgetSheetProblems sheet{where, errors};
    if (auto* animation = object.GetComponent<UISpriteAnimation>()) {
        sheet.Check("UISpriteAnimation", animation->uvTieX, animation->uvTieY, animation->fps,
                    animation->startingFrame, animation->framesCount, "framesCount");
    }
    if (auto* animation = object.GetComponent<UISpriteAnimationControlled>()) {
        sheet.Check("UISpriteAnimationControlled", animation->uvTieX, animation->uvTieY, animation->fps,
                    animation->startingFrame, animation->spritesCount, "spritesCount");
    }
    if (auto* animation = object.GetComponent<SpriteAnimation>()) {
        // This widget has no frame count; 0 can never exceed the tiles left, so the field name
        // goes unused.
        sheet.Check("SpriteAnimation", animation->uvTieX, animation->uvTieY,
                    static_cast<float>(animation->fps), animation->startingFrame, 0, "");
    }
    if (auto* randomizer = object.GetComponent<TransformRandomizer>()) {
        const char* axes[] = {"Scale.x", "Scale.y", "Scale.z"};
        // The index follows glm's component order, 0 for x to 2 for z, and the names must be
        // listed in that order too.
        for (int i = 0; i < 3; ++i) {
            CheckRandomizerRange(where, axes[i], randomizer->minScale[i], randomizer->maxScale[i], errors);
        }
        const char* rotations[] = {"Rot.x", "Rot.y", "Rot.z"};
        for (int i = 0; i < 3; ++i) {
            CheckRandomizerRange(where, rotations[i], randomizer->minRot[i], randomizer->maxRot[i], errors);
        }
        const char* positions[] = {"Pos.x", "Pos.y", "Pos.z"};
        for (int i = 0; i < 3; ++i) {
            CheckRandomizerRange(where, positions[i], randomizer->minPos[i], randomizer->maxPos[i], errors);
        }
    }
    Transform& transform = object.transform();
    // There is no test of the active state, unlike in the randomizer's own search, so objects that
    // start hidden are checked too.
    for (int i = 0; i < transform.childCount(); ++i) {
        CheckWidgetObject(file, transform.GetChild(i)->sceneObject(), errors);
    }
}

// Random ranges of animator state behaviours given upside down. Controllers that do not parse are
// reported by the controller check itself.
void CheckStateRanges(const std::string& assetRoot, std::vector<std::string>& errors) {
    for (const std::string& name : AnimatorControllerLibrary::Names(assetRoot)) {
        const std::string path = AnimatorControllerLibrary::PathOf(assetRoot, name);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<std::string> ignored;
        const auto controller = AnimatorController::Parse(text.str(), path, ignored);
        if (!controller) {
            continue;
        }
        for (const AnimatorState& state : controller->states()) {
            for (const AnimatorStateBehaviour& behaviour : state.behaviours) {
                const std::string where = path + ": state \"" + state.name + "\": ";
                // The cast gives null for other behaviour types and for a null prototype, so one
                // test covers both.
                if (const auto* random = dynamic_cast<const SetRandomInt*>(behaviour.prototype.get());
                    random != nullptr && random->min > random->max) {
                    errors.push_back(
                        where +
                        "SetRandomInt: \"min\" is above \"max\"; the range is read the other way round");
                }
                if (const auto* random = dynamic_cast<const SetRandomFloat*>(behaviour.prototype.get());
                    random != nullptr && random->min > random->max) {
                    errors.push_back(
                        where +
                        "SetRandomFloat: \"min\" is above \"max\"; the range is read the other way round");
                }
            }
        }
    }
}

// Registration happens as a side effect of initializing this constant. Everything here has
// internal linkage, so no other file can pull it in by name; a linker taking it from a static
// library could drop it.
const bool kWidgetValidationRegistered = [] {
    // Works from the asset root, because controllers are files of their own and not scene objects.
    AddAssetCheck("animator state random ranges are the right way round", CheckStateRanges);
    // Receives a root object and leaves the descent to CheckWidgetObject.
    AddValidationRule("widget sprite sheets and random ranges are usable",
                      [](const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
                          CheckWidgetObject(file, root, errors);
                      });
    return true;
}();

} // namespace
} // namespace Quillon
