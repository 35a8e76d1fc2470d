#pragma once

union SDL_Event;

namespace Quillon {

// Something the window front feeds with SDL events and lets draw over the 3D frame: the ImGui
// layer, the input backend. Layers see events in the order they were added; one that consumes an
// event (a click on the console) keeps it from the layers after it.
class IWindowLayer {
public:
    virtual ~IWindowLayer() = default;
    // True when the event is consumed.
    virtual bool HandleEvent(const SDL_Event& event) { return false; }
    // Before the frame's game update.
    virtual void BeginFrame() {}
    // After the 3D frame is drawn, before the screenshot and the swap.
    virtual void Draw() {}
};

} // namespace Quillon
