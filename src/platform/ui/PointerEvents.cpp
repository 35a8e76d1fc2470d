/*
 * Keeps a record for each pressed pointer between frames and turns raw input into handler calls.
 * Dispatch looks up the record, Press picks its press, click and drag targets through Raycast and
 * NearestHandler, and FlushDrag and Release later deliver to those remembered targets, wherever
 * the pointer has gone since. Targets are held as Ref and read again with get() when an event is
 * due, because handlers can change the scene in between. Submit stands apart and touches no
 * pointer state.
 */
#include "platform/ui/PointerEvents.h"

#include "platform/input/Input.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Quillon {

namespace {

// The three targets are chosen once in Press and kept until Release, so a drag goes on reaching
// the same object after the pointer has left it.
struct PointerState {
    int id = 0;
    bool pressed = false;
    bool dragging = false;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 dragFrom{0.0f}; // where the last drag delivered up to
    bool moved = false;       // since the last drag
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
};

std::vector<PointerState>& Pointers() {
    static std::vector<PointerState> pointers;
    return pointers;
}

// The reference points into the shared vector and holds only until that vector grows or is erased
// from, so look the pointer up anew for each event, as Dispatch does.
PointerState& PointerFor(int id) {
    auto& pointers = Pointers();
    for (PointerState& pointer : pointers) {
        if (pointer.id == id) {
            return pointer;
        }
    }
    pointers.emplace_back().id = id;
    return pointers.back();
}

// One active, enabled group with the switch off, on the object or anywhere above it, is enough to
// let the pointer through. Disabled groups are ignored.
bool BlocksRaycasts(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->sceneObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->isActiveAndEnabled() && !group->blocksRaycasts()) {
            return false;
        }
    }
    return true;
}

bool Interactable(const SceneObject& object) {
    return CanvasGroup::InteractableAt(object);
}

// The search starts at `from` itself and climbs to the root; a null `from` gives null. An object
// whose matching behaviours are all disabled is passed over, so the event can reach a handler
// further up.
template <class Handler>
SceneObject* NearestHandler(SceneObject* from) {
    for (Transform* t = from != nullptr ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
        SceneObject& object = t->sceneObject();
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Behaviour& behaviour = object.GetComponentAt(i);
            if (dynamic_cast<Handler*>(&behaviour) != nullptr && behaviour.isActiveAndEnabled()) {
                return &object;
            }
        }
    }
    return nullptr;
}

// `event` is taken by value so that setting `target` leaves the caller's copy alone: Release sends
// one event to up to three different objects.
template <class Handler>
void Send(SceneObject* target, PointerEventData event, void (Handler::*call)(const PointerEventData&)) {
    if (target == nullptr || target->isDestroyed()) {
        return;
    }
    event.target = target;
    // A handler may add or remove behaviours: gather first, and check each before calling.
    std::vector<Ref<Behaviour>> receivers;
    for (std::size_t i = 0; i < target->componentCount(); ++i) {
        Behaviour& behaviour = target->GetComponentAt(i);
        // Enabled is tested at the call and not here, so a behaviour that an earlier receiver
        // switches on still gets this event.
        if (dynamic_cast<Handler*>(&behaviour) != nullptr) {
            receivers.emplace_back(&behaviour);
        }
    }
    for (const Ref<Behaviour>& receiver : receivers) {
        Behaviour* behaviour = receiver.get();
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
            (dynamic_cast<Handler*>(behaviour)->*call)(event);
        }
    }
}

// `delta` stays zero for FlushDrag to fill in, and `target` stays null until Send sets it.
PointerEventData EventOf(const PointerState& pointer) {
    PointerEventData event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.dragging = pointer.dragging;
    return event;
}

// The hit for a press: null when nothing is hit or the hit is not interactable.
SceneObject* PressHit(glm::vec2 point) {
    Graphic* hit = PointerEvents::Raycast(point);
    if (hit == nullptr || !Interactable(hit->sceneObject())) {
        return nullptr;
    }
    return &hit->sceneObject();
}

void Press(PointerState& pointer, glm::vec2 position) {
    pointer.pressed = true;
    pointer.dragging = false;
    pointer.moved = false;
    // Movement is measured from the press point: a press at x 10 followed by moves to 14 and 20 in
    // the same frame gives one drag with a delta of 10.
    pointer.position = pointer.pressPosition = pointer.dragFrom = position;
    SceneObject* hit = PressHit(position);
    // Every target is settled before the down is sent, so a down handler that changes the
    // hierarchy does not alter which objects were chosen for the click and the drag.
    pointer.pressTarget = NearestHandler<IPointerDownHandler>(hit);
    pointer.clickTarget = NearestHandler<IPointerClickHandler>(hit);
    SceneObject* drag = NearestHandler<IDragHandler>(hit);
    // An object with just a begin-drag handler is used when nothing from the hit upward handles
    // the drag itself. End-drag handlers are not searched for; they hear the end if they sit on
    // the chosen object.
    if (drag == nullptr) {
        drag = NearestHandler<IBeginDragHandler>(hit);
    }
    pointer.dragTarget = drag;
    if (pointer.pressTarget.get() == nullptr) {
        // Up goes where down went; without a down handler, to the up handler under the press.
        pointer.pressTarget = NearestHandler<IPointerUpHandler>(hit);
    } else {
        Send(pointer.pressTarget.get(), EventOf(pointer), &IPointerDownHandler::OnPointerDown);
    }
}

void FlushDrag(PointerState& pointer) {
    if (!pointer.pressed || !pointer.moved) {
        return;
    }
    // Cleared before anything is sent, so a second flush without new movement does nothing.
    pointer.moved = false;
    const glm::vec2 delta = pointer.position - pointer.dragFrom;
    pointer.dragFrom = pointer.position;
    // Moves that cancel out, such as 10 to 15 and back to 10, neither start nor continue a drag.
    if (delta == glm::vec2(0.0f)) {
        return;
    }
    SceneObject* target = pointer.dragTarget.get();
    if (target == nullptr) {
        return;
    }
    PointerEventData event = EventOf(pointer);
    // There is no distance threshold: the first non-zero sum begins the drag. `event` was copied
    // before the flag changed, so it is set in both places. The begin event carries a zero delta,
    // and the drag with the full delta follows at once.
    if (!pointer.dragging) {
        pointer.dragging = true;
        event.dragging = true;
        Send(target, event, &IBeginDragHandler::OnBeginDrag);
    }
    event.delta = delta;
    Send(target, event, &IDragHandler::OnDrag);
}

void Release(PointerState& pointer, glm::vec2 position) {
    pointer.position = position;
    // An up at a new position counts as movement even without a move event before it, so handlers
    // get the last stretch of the drag before the up.
    pointer.moved = pointer.moved || position != pointer.dragFrom;
    FlushDrag(pointer);
    PointerEventData event = EventOf(pointer);
    Send(pointer.pressTarget.get(), event, &IPointerUpHandler::OnPointerUp);
    SceneObject* click = pointer.clickTarget.get();
    // The release point is hit-tested again and must lead to the same click handler. Dragging in
    // between does not cancel the click; the handler can tell from `event.dragging`.
    if (click != nullptr && NearestHandler<IPointerClickHandler>(PressHit(position)) == click) {
        Send(click, event, &IPointerClickHandler::OnPointerClick);
    }
    if (pointer.dragging) {
        Send(pointer.dragTarget.get(), event, &IEndDragHandler::OnEndDrag);
    }
    // The record is emptied but keeps its id, since Dispatch still holds a reference to it and may
    // press it again for a later event of the same frame.
    const int id = pointer.id;
    pointer = PointerState{};
    pointer.id = id;
}

} // namespace

std::vector<Graphic*> PointerEvents::RaycastAll(glm::vec2 screenPoint) {
    std::vector<std::pair<GraphicDrawKey, Graphic*>> hits;
    for (Graphic* graphic : Graphic::enabledGraphics()) {
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || graphic->isDestroyed()) {
            continue;
        }
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr || !rect->Contains(screenPoint) || !BlocksRaycasts(graphic->sceneObject())) {
            continue;
        }
        hits.emplace_back(DrawKeyOf(*graphic), graphic);
    }
    // Descending keys put the topmost graphic first; graphics with equal keys keep their order in
    // the enabled list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Graphic*> result;
    result.reserve(hits.size());
    for (const auto& hit : hits) {
        result.push_back(hit.second);
    }
    return result;
}

Graphic* PointerEvents::Raycast(glm::vec2 screenPoint) {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void PointerEvents::Dispatch() {
    // Moves are summed per pointer and delivered when the pointer is released, or after the last event.
    std::vector<int> movedOrder;
    for (const PointerEvent& input : Input::pointerEvents()) {
        PointerState& pointer = PointerFor(input.pointerId);
        switch (input.kind) {
        case PointerEventKind::Down:
            // A second down without an up between them first ends the old press at its last known
            // position, so its handlers still get their up and end drag.
            if (pointer.pressed) {
                Release(pointer, pointer.position);
            }
            Press(pointer, input.position);
            break;
        case PointerEventKind::Move:
            // Movement of a pointer that is not pressed is dropped, so hovering sends nothing.
            if (pointer.pressed) {
                pointer.position = input.position;
                pointer.moved = true;
                // Each id is listed once, in the order the pointers first moved, which is also the
                // order their drags are sent in.
                if (std::find(movedOrder.begin(), movedOrder.end(), input.pointerId) == movedOrder.end()) {
                    movedOrder.push_back(input.pointerId);
                }
            }
            break;
        case PointerEventKind::Up:
            if (pointer.pressed) {
                Release(pointer, input.position);
            }
            break;
        }
    }
    // A pointer released after its move has already been flushed, and FlushDrag returns at once
    // for it.
    for (int id : movedOrder) {
        FlushDrag(PointerFor(id));
    }
    // Records are removed after both loops, when no reference into the vector is in use, and
    // released ids do not pile up.
    std::erase_if(Pointers(), [](const PointerState& pointer) { return !pointer.pressed; });
}

// Receivers are gathered first and checked again at the call, as in Send. CanvasGroups are not
// consulted here.
bool PointerEvents::Submit(SceneObject& object) {
    if (object.isDestroyed() || !object.activeInHierarchy()) {
        return false;
    }
    std::vector<Ref<Behaviour>> receivers;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Behaviour& behaviour = object.GetComponentAt(i);
        if (dynamic_cast<ISubmitHandler*>(&behaviour) != nullptr) {
            receivers.emplace_back(&behaviour);
        }
    }
    bool taken = false;
    for (const Ref<Behaviour>& receiver : receivers) {
        Behaviour* behaviour = receiver.get();
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
            dynamic_cast<ISubmitHandler*>(behaviour)->OnSubmit();
            taken = true;
        }
    }
    return taken;
}

void PointerEvents::Reset() {
    Pointers().clear();
}

} // namespace Quillon
