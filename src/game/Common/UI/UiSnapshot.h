#pragma once

#include <nlohmann/json.hpp>

namespace Quillon {

class ModalService;
class SceneManager;

// The interface's state for the harness's --dump: {"openWindows": [scene paths of the open
// windows of active objects], "modalStack": [dialog headers, bottom first], "dialogShowing": bool}.
nlohmann::json WriteUiSnapshot(const SceneManager& scenes, const ModalService* modalService);

} // namespace Quillon
