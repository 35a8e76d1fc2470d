#include "platform/imgui/UiLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Quillon {

namespace {

bool UnderEnabledCanvas(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>(false);
    return canvas != nullptr && canvas->isActiveAndEnabled();
}

} // namespace

const std::vector<UiDrawItem>& UiLayout::Build(glm::vec2 screenSize, glm::vec2 displaySize) {
    std::vector<std::pair<GraphicDrawKey, const Graphic*>>& graphics = _graphics;
    graphics.clear();
    for (const Graphic* graphic : Graphic::enabledGraphics()) {
        if (graphic->isDestroyed() || !graphic->isActiveAndEnabled() || graphic->rectTransform() == nullptr ||
            !UnderEnabledCanvas(graphic->sceneObject())) {
            continue;
        }
        graphics.emplace_back(DrawKeyOf(*graphic), graphic);
    }
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const glm::vec2 toDisplay =
        screenSize.x > 0.0f && screenSize.y > 0.0f ? displaySize / screenSize : glm::vec2(1.0f);
    std::vector<UiDrawItem>& items = _items;
    items.clear();
    for (const auto& [key, graphic] : graphics) {
        const RectTransform& rect = *graphic->rectTransform();
        const glm::vec2 corner = rect.min();
        const glm::vec2 extent = rect.size();
        // Pixels from the bottom left to display units from the top left; a negative size is a
        // rectangle drawn the other way.
        glm::vec2 low = glm::min(corner, corner + extent);
        glm::vec2 high = glm::max(corner, corner + extent);
        UiDrawItem item;
        item.color = graphic->color();
        item.color.a *= CanvasGroup::AlphaAt(graphic->sceneObject());
        if (item.color.a <= 0.0f) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const float fill = std::clamp(image->fillAmount(), 0.0f, 1.0f);
            if (fill <= 0.0f) {
                continue;
            }
            high.x = low.x + (high.x - low.x) * fill;
            item.kind = UiDrawKind::Rect;
        } else if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            if (label->text().empty()) {
                continue;
            }
            item.kind = UiDrawKind::Text;
            item.text = label->text();
            item.fontSize = label->fontSize() * rect.scaleFactor() * toDisplay.y;
            item.alignment = label->alignment();
        } else {
            continue; // a graphic kind the painter does not know
        }
        item.min = glm::vec2(low.x, screenSize.y - high.y) * toDisplay;
        item.max = glm::vec2(high.x, screenSize.y - low.y) * toDisplay;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace Quillon
