// Lets --validate report sprite dictionary entries that no lookup could reach or that name nothing.
#include "game/Common/Utilities/SpriteDictionary.h"
#include "game/Common/Utilities/SpriteDictionaryInstaller.h"
#include "platform/scene/AssetValidator.h"

namespace Quillon {
namespace {

// Takes a config of any type: the casts pick out the installer and the dictionary, and others add
// no error. Problems are collected in errors, not thrown, so one pass reports them all.
void CheckSpriteDictionary(const std::string& file, ConfigAsset& config, AssetDatabase&,
                           std::vector<std::string>& errors) {
    if (const auto* installer = dynamic_cast<const SpriteDictionaryInstaller*>(&config)) {
        if (!installer->dictionary) {
            errors.push_back(file +
                             ": field \"dictionary\" is not set (start-up would stop at this installer)");
        }
        return;
    }
    const auto* dictionary = dynamic_cast<const SpriteDictionary*>(&config);
    if (dictionary == nullptr) {
        return;
    }
    const auto& list = dictionary->_list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Leaves the quotation mark open; each message adds its field name and closes it.
        const std::string where = file + ": field \"_list[" + std::to_string(i) + "]";
        if (list[i].id.empty()) {
            errors.push_back(where + ".id\" is empty");
        }
        if (list[i].sprite.empty()) {
            errors.push_back(where + ".sprite\" is empty");
        }
        // Compares with earlier entries only, so the first holder of an id is not reported: for
        // ids a, b, a the error is on _list[2] and names _list[0].
        for (std::size_t j = 0; j < i; ++j) {
            if (list[j].id == list[i].id) {
                errors.push_back(where + ".id\" \"" + list[i].id + "\" is already the id of _list[" +
                                 std::to_string(j) + "], which every lookup finds first");
                // The first match is the entry GetById would return, so a third equal id also
                // names the first.
                break;
            }
        }
    }
}

// Registers the rule as a side effect of initialising this constant; the value itself carries no
// information.
const bool kSpriteDictionaryValidationRegistered = [] {
    AddConfigValidationRule("sprite dictionary ids are set and distinct", CheckSpriteDictionary);
    return true;
}();

} // namespace
} // namespace Quillon
