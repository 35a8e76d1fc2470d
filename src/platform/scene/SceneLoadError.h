#pragma once

#include <stdexcept>

namespace Quillon {

// Malformed designer data; the message names the file, the object path, the component and the
// field: assets/scenes/Level_03.json: object "Sectors/Sector1/Stage2": component "X": field "y": ...
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quillon
