#pragma once

#include "platform/reflect/Reflectable.h"

#include <string>

namespace Quillon {

// Base of configuration asset types: files assets/config/<Name>.json of the form
// {"type": "<RegisteredType>", <fields>...}, loaded once and shared by every reference.
class ConfigAsset : public Reflectable {
public:
    const std::string& assetName() const { return _assetName; }
    void assetName(std::string value) { _assetName = std::move(value); }

private:
    std::string _assetName;
};

} // namespace Quillon
