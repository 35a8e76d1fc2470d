#pragma once

#include "platform/window/IWindowLayer.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct SDL_Window;

namespace Quillon {

// Feeds Input and Screen from SDL's events: the mouse as the primary pointer, fingers as touches,
// the keys the game knows, focus loss as a release of everything, and the display's density
// (when the display knows it).
// Positions are drawable pixels with the origin bottom left, whatever the window's own size is
// (a high-density display's drawable is larger than the window).
class SdlInputBackend final : public IWindowLayer {
public:
    // How the backend asks about its window; SDL's own answers unless replaced (tests).
    struct WindowQueries {
        std::function<glm::ivec2()> windowSize;
        std::function<glm::ivec2()> drawableSize;
        // Dots per inch of the window's display; nothing when SDL does not know.
        std::function<std::optional<float>()> displayDpi;
    };

    explicit SdlInputBackend(SDL_Window* window);
    explicit SdlInputBackend(WindowQueries queries);

    bool HandleEvent(const SDL_Event& event) override;

    // A window-space point (SDL's mouse coordinates) in drawable pixels, origin bottom left.
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;

private:
    void ReadGeometry();
    void ReadDpi();
    int FingerIndex(std::int64_t touchId, std::int64_t fingerId, bool allocate);
    void ReleaseFinger(int index);
    void HandleTouch(const SDL_Event& event);

    WindowQueries _queries;
    glm::vec2 _windowSize{1.0f};
    glm::vec2 _drawableSize{1.0f};
    // SDL's finger ids are large and never reused; the game sees small ones, like a phone's.
    std::vector<std::pair<std::int64_t, std::int64_t>> _fingers; // index = our id; {-1,-1} free
};

} // namespace Quillon
