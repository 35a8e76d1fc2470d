/*
 * Finds a sprite name by id with a linear scan of the designer's list, and registers the asset and
 * its entries for reflection.
 */
#include "game/Common/Utilities/SpriteDictionary.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(SpriteDictionary::Entry, field("id", &SpriteDictionary::Entry::id),
                       field("sprite", &SpriteDictionary::Entry::sprite))
QUILLON_REFLECT(SpriteDictionary, field("_list", &SpriteDictionary::_list))

SpriteDictionary::~SpriteDictionary() = default;

const std::string* SpriteDictionary::GetById(const std::string& id) const {
    for (const Entry& entry : _list) {
        if (entry.id == id) {
            // Points into _list, so it holds only while the list is unchanged.
            return &entry.sprite;
        }
    }
    return nullptr;
}

} // namespace Quillon
