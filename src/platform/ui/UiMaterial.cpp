/*
 * Registers material fields for reflection and finds float properties by a linear scan over their
 * names, where the first match wins.
 */
#include "platform/ui/UiMaterial.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(UiMaterial::FloatProperty, field("name", &UiMaterial::FloatProperty::name),
                       field("value", &UiMaterial::FloatProperty::value))
QUILLON_REFLECT(UiMaterial, field("shader", &UiMaterial::shader), field("tint", &UiMaterial::tint),
                field("floats", &UiMaterial::floats))

float UiMaterial::GetFloat(std::string_view name, float fallback) const {
    for (const FloatProperty& property : floats) {
        if (property.name == name) {
            return property.value;
        }
    }
    return fallback;
}

// Overwriting in place keeps the list's order and avoids a second entry for the name.
void UiMaterial::SetFloat(std::string_view name, float value) {
    for (FloatProperty& property : floats) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    floats.push_back({std::string(name), value});
}

// Tells a stored value from a fallback: GetFloat gives 0 both for a stored 0 and for a missing
// name.
bool UiMaterial::HasFloat(std::string_view name) const {
    for (const FloatProperty& property : floats) {
        if (property.name == name) {
            return true;
        }
    }
    return false;
}

} // namespace Quillon
