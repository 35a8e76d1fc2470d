/*
 * Checks the player tuning and words each bad value as a readable message. PlayerConfigProblems
 * goes through all its checks instead of stopping at the first failure, so one run shows
 * everything to correct. A rule registered during static initialisation applies it to configs of
 * this type and puts the file name before each message.
 */
#include "game/Features/Player/PlayerValidation.h"

#include "game/Features/Player/PlayerConfig.h"
#include "platform/scene/AssetValidator.h"

#include <sstream>

namespace Quillon {

namespace {
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void AtLeastZero(std::vector<std::string>& problems, const char* field, float value) {
    // The negated form also catches NaN, for which value >= 0 is false; testing value < 0 would
    // let it pass.
    if (!(value >= 0.0f)) {
        problems.push_back(std::string("field \"") + field + "\" is " + Text(value) +
                           "; it must be 0 or more");
    }
}
} // namespace

std::vector<std::string> PlayerConfigProblems(const PlayerConfig& config) {
    std::vector<std::string> problems;
    const WeaponConfig& weapon = config.weaponConfig;
    // Zero is refused here, unlike in the checks that follow: 0.1 passes, while 0, -1 and NaN are
    // reported.
    if (!(weapon.shootInterval > 0.0f)) {
        problems.push_back("field \"weaponConfig.shootInterval\" is " + Text(weapon.shootInterval) +
                           "; it must be above 0 (the gun would fire on every step)");
    }
    AtLeastZero(problems, "weaponConfig.sphereCastRadius", weapon.sphereCastRadius);
    AtLeastZero(problems, "weaponConfig.barrelMaxRotationSpeed", weapon.barrelMaxRotationSpeed);
    AtLeastZero(problems, "weaponConfig.hitExplosionDuration", weapon.hitExplosionDuration);
    AtLeastZero(problems, "weaponConfig.spread", weapon.spread);
    const float dumping = config.crosshairConfig.dumping;
    // Both ends are allowed: 0 and 1 pass, 1.2 and NaN are reported.
    if (!(dumping >= 0.0f && dumping <= 1.0f)) {
        problems.push_back("field \"crosshairConfig.dumping\" is " + Text(dumping) +
                           "; it must lie between 0 and 1 (a share of the distance per frame)");
    }
    return problems;
}

namespace {
// The variable's value is not used; initialising it runs the lambda, which adds the rule without a
// call from elsewhere.
const bool playerValidationRegistered = [] {
    AddConfigValidationRule("player tuning", [](const std::string& file, ConfigAsset& config, AssetDatabase&,
                                                std::vector<std::string>& errors) {
        // The rule receives configs by their base type, and the cast gives null for other kinds,
        // which are passed over without an error.
        if (const auto* playerConfig = dynamic_cast<const PlayerConfig*>(&config)) {
            for (const std::string& problem : PlayerConfigProblems(*playerConfig)) {
                errors.push_back(file + ": " + problem);
            }
        }
    });
    return true;
}();
} // namespace

} // namespace Quillon
