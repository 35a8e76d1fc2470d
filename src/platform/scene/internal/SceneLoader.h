#pragma once

#ifndef QUILLON_MODULE_SCENE_INTERNAL
#error "scene/internal/SceneLoader.h is private to the scene module; use its public headers"
#endif

// Engine-internal: builds objects and configuration assets from designer JSON.

#include "platform/reflect/ConfigAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {
class AssetDatabase;
class SceneManager;
class SceneObject;
} // namespace Quillon

namespace Quillon::internal {

// Objects come out inert (like templates: no lifecycle) until the caller attaches them to a scene.
// On any error everything built so far is freed and SceneLoadError is thrown.
std::vector<SceneObject*> BuildSceneObjects(SceneManager& manager, std::string_view json,
                                            const std::string& file);
SceneObject& BuildTemplate(SceneManager& manager, std::string_view json, const std::string& file);
std::shared_ptr<ConfigAsset> BuildConfig(SceneManager& manager, std::string_view json,
                                         const std::string& file, const std::string& name);

} // namespace Quillon::internal
