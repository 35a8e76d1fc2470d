#pragma once

#include "game/Common/Utilities/BetterEvent.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace Quillon {

class Application;
class Contexts;
class InputConfig;

// A swipe measured at the release: from the oldest pointer snapshot of the last `swipe.time`
// seconds to the release point. Its length grows from 0 at `minDistance` to 1 at `maxDistance`
// inches.
class SwipeDetectorContinuous final : public Behaviour, public IInjectable {
public:
    // Raised with the touching state each time it is set, by any detector of this kind.
    static BetterEvent<bool>& onInputStateChanged();

    void Inject(DiContainer& container) override;
    void Awake() override;
    void Update() override;

    bool isTouching() const { return _touching; }
    // Snapshots held now.
    std::size_t bufferedCount() const { return _count; }
    std::size_t bufferCapacity() const { return _buffer.size(); }

private:
    struct Snapshot {
        glm::vec2 position{0.0f};
        double time = 0.0;
    };

    void PrepareBuffer();
    void SetTouching(bool touching);
    void Append(Snapshot snapshot);
    void DropOldest();
    const Snapshot& Oldest() const { return _buffer[_first]; }
    void SwipeCheck(glm::vec2 pointer);

    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    Application* _application = nullptr;
    // A ring: when full, a new snapshot replaces the oldest.
    std::vector<Snapshot> _buffer;
    std::size_t _first = 0;
    std::size_t _count = 0;
    bool _touching = false;
};

} // namespace Quillon
