/*
 * Maps a stored value to its type tag, and a type tag to its printed name.
 */
#include "platform/prefs/PrefsValue.h"

namespace Quillon {

PrefsType TypeOf(const PrefsValue& value) {
    // The case numbers follow the order of alternatives in PrefsValue, so reordering that variant
    // means changing them too.
    switch (value.index()) {
    case 0:
        return PrefsType::Int;
    case 1:
        return PrefsType::Float;
    default:
        return PrefsType::String;
    }
}

const char* PrefsTypeName(PrefsType type) {
    switch (type) {
    case PrefsType::Int:
        return "int";
    case PrefsType::Float:
        return "float";
    case PrefsType::String:
        return "string";
    }
    return "?";
}

} // namespace Quillon
