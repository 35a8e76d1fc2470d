#pragma once

#include "platform/reflect/ConfigAsset.h"

#include <string>
#include <vector>

namespace Quillon {

// Sprites by a designer's id (resource icons, skin previews, ...). Designer field "_list": entries
// {"id", "sprite"}, the sprite named as an Image names it.
class SpriteDictionary : public ConfigAsset {
public:
    struct Entry {
        std::string id;
        std::string sprite;
    };

    // Out of line: anchors the type here, so using it links this file and its registration.
    ~SpriteDictionary() override;

    // The sprite of the first entry with that id; null when none has it.
    const std::string* GetById(const std::string& id) const;

    std::vector<Entry> _list;
};

} // namespace Quillon
