// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

// The types of the Input context, declared only.
class InputContext;
class InputEntity;

struct AnyPressedListenerComponent;
struct AnyPressedRemovedListenerComponent;
struct CollisionComponent;
struct CrosshairComponent;
struct DirectionInputComponent;
struct DragInputComponent;
struct InputQueueComponent;
struct LoadLevelRequestComponent;
struct PositionComponent;
struct PressedComponent;
struct PreviousPositionComponent;
struct SceneObjectComponent;
struct ScreenInputComponent;
struct ScreenRectComponent;
struct SwipeComponent;
struct TriggerComponent;

} // namespace Quillon
