/*
 * Helpers shared by the resource widgets: finding the label, reading amounts and filling a format.
 * Amounts that are missing count as 0, unlike in ResourceService, which throws, so a widget can
 * draw before the amounts are loaded.
 */
#include "game/Features/Resources/ResourceWidgetSupport.h"

#include "game/Core/Entities/Generated/Components/RoundResourcesComponent.h"
#include "game/Core/Entities/Generated/Components/StoredResourcesComponent.h"
#include "game/Core/Entities/Generated/Meta/MetaContext.h"
#include "game/Features/Resources/ITextLabel.h"
#include "platform/scene/Behaviour.h"

#include <stdexcept>

namespace Quillon::ResourceWidgets {

ITextLabel& RequireLabel(const Behaviour& widget) {
    ITextLabel* label = widget.GetComponent<ITextLabel>();
    if (label == nullptr) {
        throw std::runtime_error(widget.ToString() + ": needs a text label on the same object");
    }
    return *label;
}

int AmountOf(const std::map<ResourceType, int>& values, ResourceType type) {
    auto found = values.find(type);
    return found == values.end() ? 0 : found->second;
}

int StoredAmount(MetaContext& meta, ResourceType type) {
    return meta.hasStoredResources() ? AmountOf(meta.storedResources().values, type) : 0;
}

int RoundAmount(MetaContext& meta, ResourceType type) {
    return meta.hasRoundResources() ? AmountOf(meta.roundResources().values, type) : 0;
}

std::string FillFormat(const std::string& format, int amount) {
    static constexpr std::string_view kPlaceholder = "{0}";
    const std::string digits = std::to_string(amount);
    std::string text;
    std::size_t from = 0;
    // Each pass copies the text before a placeholder, adds the digits and goes on behind it: "{0}
    // of {0}" with 7 becomes "7 of 7". The search stays in the format, so inserted digits are not
    // searched.
    for (std::size_t at = format.find(kPlaceholder); at != std::string::npos;
         at = format.find(kPlaceholder, from)) {
        text.append(format, from, at - from).append(digits);
        from = at + kPlaceholder.size();
    }
    // Adds what follows the last placeholder; a format without one comes back unchanged.
    return text.append(format, from, std::string::npos);
}

} // namespace Quillon::ResourceWidgets
