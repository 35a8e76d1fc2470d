// Lets --validate report pooled effects that could not work and prewarm lists that name nothing.
#include "game/Common/Pooling/FadeParticles.h"
#include "game/Common/Pooling/ParticleSystemPooled.h"
#include "game/Common/Pooling/PrewarmConfig.h"
#include "game/Common/Pooling/PrewarmPools.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <sstream>

namespace Quillon {
namespace {

// Stream formatting keeps messages short: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Problems are appended rather than thrown, so one run reports all that these checks find in a
// file. Inactive objects are searched as well.
void CheckPooledEffects(const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
    for (ParticleSystemPooled* pooled : root.GetComponentsInChildren<ParticleSystemPooled>(true)) {
        // Searches the object and everything below it, matching where ParticleSystemPooled::Awake
        // looks.
        if (pooled->sceneObject().GetComponentInChildren<ParticleSystem>(true) == nullptr) {
            errors.push_back(
                file + ": object \"" + pooled->sceneObject().path() +
                "\": component \"ParticleSystemPooled\": there is no ParticleSystem on the object "
                "or below it to play");
        }
    }
    for (PrewarmPools* prewarm : root.GetComponentsInChildren<PrewarmPools>(true)) {
        if (!prewarm->prewarmConfig) {
            errors.push_back(file + ": object \"" + prewarm->sceneObject().path() +
                             "\": component \"PrewarmPools\": field \"prewarmConfig\" is not set");
        }
    }
    for (FadeParticles* fade : root.GetComponentsInChildren<FadeParticles>(true)) {
        const std::string where =
            file + ": object \"" + fade->sceneObject().path() + "\": component \"FadeParticles\": ";
        // Children do not count here, because FadeParticles::Awake takes the system from its own
        // object only; without one, FadeOut returns without doing anything.
        if (fade->sceneObject().GetComponent<ParticleSystem>() == nullptr) {
            errors.push_back(where + "there is no ParticleSystem on the object to fade");
        }
        for (auto [name, value] :
             {std::pair{"_fadeTime", fade->_fadeTime}, {"_startDelay", fade->_startDelay}}) {
            // The finite test is needed beside the sign test: NaN compares false with 0 and would
            // otherwise pass. A value of 0 is accepted, -1 is reported.
            if (!std::isfinite(value) || value < 0.0f) {
                errors.push_back(where + "field \"" + name +
                                 "\": expected a number of seconds, 0 or more, got " + Text(value));
            }
        }
    }
}

void CheckPrewarmConfig(const std::string& file, ConfigAsset& config, AssetDatabase& assets,
                        std::vector<std::string>& errors) {
    // The rule can be handed config assets of other types; the cast yields null for those and they
    // are skipped.
    const auto* prewarm = dynamic_cast<const PrewarmConfig*>(&config);
    if (prewarm == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < prewarm->list.size(); ++i) {
        const Prewarm& entry = prewarm->list[i];
        // The quote around the field name is left open here and closed by each message, giving for
        // example "list[2].count".
        const std::string where = file + ": field \"list[" + std::to_string(i) + "]";
        // An unset entry gets its own message, and only a set name is looked up among the assets.
        if (entry.templateObject.empty()) {
            errors.push_back(where + ".template\" is not set");
        } else if (!assets.HasTemplate(entry.templateObject.name())) {
            errors.push_back(where + ".template\": the template \"" + entry.templateObject.name() +
                             "\" does not exist");
        }
        // Checked apart from the template, so an entry wrong in both respects yields two errors. A
        // count of 0 is valid.
        if (entry.count < 0) {
            errors.push_back(where + ".count\": expected 0 or more, got " + std::to_string(entry.count));
        }
    }
}

// The lambda runs during static initialisation, which registers both rules without any explicit
// call; the constant exists only to trigger it.
const bool kPoolingValidationRegistered = [] {
    AddValidationRule("pooled effects have particles to play and fade", CheckPooledEffects);
    AddConfigValidationRule("prewarm lists name existing templates", CheckPrewarmConfig);
    return true;
}();

} // namespace
} // namespace Quillon
