#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Window;

// Turns the device's back key (Escape) into a click on the button of its object. Every enabled
// instance samples the key into one shared flag while input is read; late in the frame the first
// enabled instance whose window (if any) is open takes the press and clicks.
class HardwareButton : public Behaviour {
public:
    // Shared by every instance; nothing in the game turns it off.
    static bool IsActive;

    KeyCode _buttonKeycode = KeyCode::Escape;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Sends a submit to the button of its object, as a press of it would.
    virtual void Clicked();

    // Forgets a press nobody took (a new application, between tests).
    static void ResetPress() { _pressed = false; }
    static bool pressed() { return _pressed; }

protected:
    // Whether this instance may take a pending press now.
    virtual bool CanTakePress() const;

    bool _hasButton = false;
    Ref<Window> _window;

private:
    static bool _pressed;
};

} // namespace Quillon
