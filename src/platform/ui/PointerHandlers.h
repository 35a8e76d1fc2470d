#pragma once

#include <glm/vec2.hpp>

namespace Quillon {

class SceneObject;

// What a handler learns about one pointer event. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = -1;
    glm::vec2 position{0.0f};
    // This frame's movement (the sum of its moves) for a drag; zero otherwise.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool dragging = false;
    // The object the event goes to.
    SceneObject* target = nullptr;
};

// Behaviours implement these to receive pointer events on their object. An event goes to the
// nearest object, from the graphic hit upward, that has a behaviour handling it, and to every
// active and enabled behaviour of that object that does.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the object that received the down, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A release over the same handler that was pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

// At most once per pointer per frame, with the frame's summed movement.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// A "press" without a pointer: the back key routed to a button, a keyboard confirm.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

} // namespace Quillon
