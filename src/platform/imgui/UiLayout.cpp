/*
 * Flattens the enabled interface graphics into a sorted list of draw items, with positions and
 * text sizes in display units. Build gathers the graphics that are active under an enabled canvas,
 * sorts them by draw key, then works out each one's rectangle, colour and the details of its kind,
 * dropping those with nothing to show. DescribeImage does this for images and may shrink the
 * rectangle on the way. Both lists are members reused from call to call, so the returned reference
 * holds its contents only until the next Build.
 */
#include "platform/imgui/UiLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMaterial.h"

#include <algorithm>
#include <utility>

namespace Quillon {

namespace {

// The rounded sprite's corner when the image gives no border, in reference pixels.
constexpr float kDefaultCornerRadius = 16.0f;

// For an active object every parent is active, so the cached lookup (inactive ones included)
// finds the same canvas.
bool UnderEnabledCanvas(const SceneObject& object) {
    const Canvas* canvas = object.CachedComponentInParent<Canvas>();
    return canvas != nullptr && canvas->isActiveAndEnabled();
}

// Fills `item` from `image`; false when nothing of it shows.
bool DescribeImage(const Image& image, float scale, glm::vec2& low, glm::vec2& high, UiDrawItem& item) {
    const UiMaterial* material = image.material();
    if (material != nullptr) {
        item.color *= material->tint;
    }
    if (material != nullptr && material->shader == "ui/wipe") {
        item.kind = UiDrawKind::Wipe;
        // A wipe needs only its colour, rectangle and progress, so it leaves before the sprite and
        // fill steps; at progress 0 it is dropped.
        item.transition = std::clamp(material->GetFloat("_Transition"), 0.0f, 1.0f);
        return item.transition > 0.0f;
    }
    item.kind = UiDrawKind::Rect;
    item.sprite = SpriteNamed(image._sprite);
    item.type = image.type();
    item.fillMethod = image.fillMethod();
    item.fillOrigin = image._fillOrigin;
    item.fill = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    if (item.fill <= 0.0f) {
        return false;
    }
    // Types other than Filled show a partial fill by cutting the right side: from x 100 to 300 at
    // 0.25 the right edge becomes 150. The fill returns to 1 because the rectangle now carries the
    // cut.
    if (item.type != ImageType::Filled && item.fill < 1.0f) {
        high.x = low.x + (high.x - low.x) * item.fill;
        item.fill = 1.0f;
    }
    const glm::vec4 border = image._border;
    const float corner = std::max(std::max(border.x, border.y), std::max(border.z, border.w));
    item.cornerRadius = (corner > 0.0f ? corner : kDefaultCornerRadius) * scale;
    // A quarter of the shorter side, taken after the cut above: 200 by 40 gives 10. The sides are
    // already in screen pixels, so scale is not applied.
    if (item.type == ImageType::Simple && corner <= 0.0f) {
        // Stretched rather than sliced: the corner follows the size.
        item.cornerRadius = std::min(high.x - low.x, high.y - low.y) * 0.25f;
    }
    if ((KeepsAspect(item.sprite) || image._preserveAspect) && item.sprite != UiSprite::Bar &&
        item.sprite != UiSprite::Rounded) {
        // Shrinks to a centred square on the shorter side: 200 by 100 from the origin becomes x 50
        // to 150, y 0 to 100.
        const glm::vec2 centre = (low + high) * 0.5f;
        const float half = std::min(high.x - low.x, high.y - low.y) * 0.5f;
        low = centre - glm::vec2(half);
        high = centre + glm::vec2(half);
    }
    return true;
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
    // Stable, so graphics with equal keys keep the order in which they were gathered and do not
    // swap places between frames.
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // An empty screen size would divide by zero, so the factor falls back to 1. A 1920 by 1080
    // screen on a 960 by 540 display gives 0.5 on both axes.
    const glm::vec2 toDisplay =
        screenSize.x > 0.0f && screenSize.y > 0.0f ? displaySize / screenSize : glm::vec2(1.0f);
    std::vector<UiDrawItem>& items = _items;
    items.clear();
    for (const auto& [key, graphic] : graphics) {
        const RectTransform& rect = *graphic->rectTransform();
        const glm::vec2 corner = rect.min();
        const glm::vec2 extent = rect.size();
        // A negative size is a rectangle drawn the other way.
        glm::vec2 low = glm::min(corner, corner + extent);
        // With a corner at x 100 and a width of -40, low is 60 and high is 100.
        glm::vec2 high = glm::max(corner, corner + extent);
        UiDrawItem item;
        item.color = graphic->color();
        item.color.a *= CanvasGroup::AlphaAt(graphic->sceneObject());
        if (item.color.a <= 0.0f) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            if (!DescribeImage(*image, rect.scaleFactor(), low, high, item)) {
                continue;
            }
        } else if (dynamic_cast<const RawImage*>(graphic) != nullptr) {
            item.kind = UiDrawKind::Rect; // no textures: its colour
        } else if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            if (label->text().empty()) {
                continue;
            }
            item.kind = UiDrawKind::Text;
            item.text = label->text();
            // Converted before measuring, so the lines are broken at the size and width they have
            // on the display. A wrap width of 0 stands for a label that does not wrap.
            item.fontSize = label->fontSize() * rect.scaleFactor() * toDisplay.y;
            item.alignment = label->alignment();
            item.verticalAlignment = label->verticalAlignment();
            const float wrapWidth = label->wrap() ? (high.x - low.x) * toDisplay.x : 0.0f;
            TextMetrics::Block block = TextMetrics::Layout(item.text, item.fontSize, wrapWidth);
            item.lines = std::move(block.lines);
            item.lineHeight = block.lineHeight;
            // Negative spacing is held at 0, so lines may overlap but do not run upwards. A line
            // height of 20 with spacing 1.5 gives a pitch of 30.
            item.linePitch = block.lineHeight * std::max(0.0f, label->_lineSpacing);
        } else {
            continue; // a graphic kind the painter does not know
        }
        // Pixels from the bottom left to display units from the top left.
        item.min = glm::vec2(low.x, screenSize.y - high.y) * toDisplay;
        // Flipping y swaps the edges: on a screen 1080 high at factor 0.5, y 100 to 300 becomes
        // 390 to 490, with the old top as the new minimum.
        item.max = glm::vec2(high.x, screenSize.y - low.y) * toDisplay;
        // The radius was still in screen pixels; text sizes were converted above and a wipe sets
        // no radius.
        if (item.kind == UiDrawKind::Rect) {
            item.cornerRadius *= toDisplay.y;
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace Quillon
