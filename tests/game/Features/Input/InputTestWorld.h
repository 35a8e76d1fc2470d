#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Features/Input/BlankControl.h"
#include "game/Features/Input/InputConfig.h"
#include "game/Features/Input/InputSystems.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/PointerInput.h"
#include "support/SceneTestWorld.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace Quillon::Testing {

// What the frame's systems saw of the Input context, recorded by a system of a tree.
struct InputSighting {
    std::int64_t frame = 0;
    bool pressed = false;
    std::vector<glm::vec2> drags;
    bool swipe = false;
    glm::vec2 swipeDirection{0.0f};
};

class InputProbeSystem final : public IExecuteSystem {
public:
    InputProbeSystem(Contexts& contexts, Application& app, std::vector<InputSighting>& sightings)
        : _contexts(contexts), _app(app), _sightings(sightings) {}

    void Execute() override {
        InputSighting sighting;
        sighting.frame = _app.frameCount();
        InputEntity* screen = _contexts.input->screenInputEntity();
        sighting.pressed = screen != nullptr && screen->isPressed();
        for (InputEntity* entity : _contexts.input->GetEntities()) {
            if (entity->hasDragInput()) {
                sighting.drags.push_back(entity->dragInput().value);
            }
        }
        sighting.swipe = _contexts.input->hasSwipe();
        if (sighting.swipe) {
            sighting.swipeDirection = _contexts.input->swipe().direction;
        }
        _sightings.push_back(std::move(sighting));
    }

private:
    Contexts& _contexts;
    Application& _app;
    std::vector<InputSighting>& _sightings;
};

// A headless application with the touch input as the game runs it: fresh contexts, the input
// feature first in the frame's tree (a probe after it), the Input cleanup in the fixed step (a
// probe before it), and widgets made in code and injected from the container.
class InputTestWorld {
public:
    explicit InputTestWorld(InputConfig inputConfig = DefaultConfig()) : config(std::move(inputConfig)) {
        Screen::SetDpi(100.0f);
        world.EmptyScene();
        container.BindInstance(contexts);
        container.BindInstance(world.app());
        container.BindInstance(frameTimer);
        container.BindInstance(config);
        variableSteps.Add<InputSystems>(contexts);
        variableSteps.Add<InputProbeSystem>(contexts, world.app(), frameSightings);
        fixedSteps.Add<InputProbeSystem>(contexts, world.app(), fixedSightings);
        fixedSteps.Add<InputCleanupSystems>(contexts);
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
    }

    ~InputTestWorld() { world.app().Shutdown(); }

    InputTestWorld(const InputTestWorld&) = delete;
    InputTestWorld& operator=(const InputTestWorld&) = delete;

    static InputConfig DefaultConfig() {
        InputConfig config;
        config.joystic = {0.5f, 1.0f};
        config.swipe = {0.3f, 0.2f, 1.0f};
        config.inputQueueSize = 5;
        config.inputQueueTime = 0.1f;
        return config;
    }

    // A touch area over the whole screen carrying T, injected.
    template <class T>
    T& Area(const std::string& name = "Area") {
        SceneObject& object = world.scenes().CreateObject(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.StretchToParent();
        object.AddComponent<BlankControl>();
        return Widget<T>(object);
    }

    template <class T>
    T& Widget(SceneObject& object) {
        T& widget = object.AddComponent<T>();
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            widget.Inject(container);
        }
        return widget;
    }

    InputEntity& screenInput() { return *contexts.input->screenInputEntity(); }

    // Every drag the frame's systems saw, over all frames.
    std::vector<glm::vec2> SeenDrags() const {
        std::vector<glm::vec2> drags;
        for (const InputSighting& s : frameSightings) {
            drags.insert(drags.end(), s.drags.begin(), s.drags.end());
        }
        return drags;
    }
    int SwipesSeen() const {
        int count = 0;
        for (const InputSighting& s : frameSightings) {
            count += s.swipe ? 1 : 0;
        }
        return count;
    }

    // Before the world: behaviours destroyed with it still reach their entities.
    Contexts contexts;
    SceneTestWorld world;
    InputConfig config;
    FrameTimer frameTimer{world.app()};
    DiContainer container;
    InjectableFeature variableSteps{"VariableStepSystems"};
    InjectableFeature fixedSteps{"FixedStepSystems"};
    GameController* controller = nullptr;
    std::vector<InputSighting> frameSightings;
    std::vector<InputSighting> fixedSightings;
    Finger finger;
};

} // namespace Quillon::Testing
