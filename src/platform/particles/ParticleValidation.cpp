// Lets --validate report particle settings the simulation would have to clamp.
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <sstream>
#include <string>

namespace Quillon {
namespace {

// Streams print floats with up to six significant digits and no padding, so 0.1 reads "0.1" where
// std::to_string would give "0.100000", and a tiny negative such as -1e-07 stays visible instead
// of showing as "-0.000000".
std::string Format(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Appends one message per failed check and leaves both the settings and earlier entries in
// `errors` alone, so a single system can add several.
void CheckParticleSettings(const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
    for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(true)) {
        const std::string where =
            file + ": object \"" + system->sceneObject().path() + "\": component \"ParticleSystem\": field ";
        // Captures by reference, which is fine because it is only called within this iteration.
        auto require = [&](bool ok, const char* field, const std::string& wanted, const std::string& got) {
            if (!ok) {
                errors.push_back(where + "\"" + field + "\": expected " + wanted + ", got " + got);
            }
        };
        // Each condition states what is wanted rather than what is wrong, so a NaN, which fails
        // every comparison, is reported too.
        require(system->duration() > 0.0f, "duration", "a number above 0", Format(system->duration()));
        require(system->startLifetime() > 0.0f, "startLifetime", "a number above 0",
                Format(system->startLifetime()));
        require(system->startSize() >= 0.0f, "startSize", "a number of at least 0",
                Format(system->startSize()));
        require(system->emissionRate() >= 0.0f, "emissionRate", "a number of at least 0",
                Format(system->emissionRate()));
        require(system->burstCount() >= 0, "burstCount", "a number of at least 0",
                std::to_string(system->burstCount()));
        // Both ends are allowed: 0 and 100000 pass, while 100001 gives "expected a number from 0
        // to 100000, got 100001".
        require(system->maxParticles() >= 0 && system->maxParticles() <= ParticleSystem::kMaxParticlesLimit,
                "maxParticles", "a number from 0 to " + std::to_string(ParticleSystem::kMaxParticlesLimit),
                std::to_string(system->maxParticles()));
        require(system->shapeAngle() >= 0.0f && system->shapeAngle() <= 180.0f, "shapeAngle",
                "a number from 0 to 180", Format(system->shapeAngle()));
        require(system->shapeRadius() >= 0.0f, "shapeRadius", "a number of at least 0",
                Format(system->shapeRadius()));
    }
}

// Initialising this constant adds the rule during static initialisation, without a call from
// elsewhere.
const bool kRegistered = [] {
    AddValidationRule("particle settings are in range", CheckParticleSettings);
    return true;
}();

} // namespace
} // namespace Quillon
