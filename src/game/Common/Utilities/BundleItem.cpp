/*
 * Grants a bundle by granting its items one by one; an item listed twice is granted twice.
 */
#include "game/Common/Utilities/BundleItem.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(BundleItem, field("items", &BundleItem::items))

void BundleItem::Grant() {
    for (const ConfigRef<Item>& item : items) {
        item->Grant();
    }
}

} // namespace Quillon
