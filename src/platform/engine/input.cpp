/*
 * Gathers presses, releases and back in `reported` until `BeginFrame` hands them over, so these
 * answers hold still for a whole frame, while the pointer's position changes as soon as it is
 * reported.
 */
#include "platform/engine/input.h"

namespace Nimbra::Platform {

namespace {

struct Events {
    bool back = false, pressed = false, released = false;
};

Events reported, thisFrame;
bool pointerHeld = false;
Vector2 pointerPosition;

}  // namespace

bool Input::BackPressed() { return thisFrame.back; }

bool Input::PointerPressed() { return thisFrame.pressed; }

// A press let go before the frame began still counts as held in that frame.
bool Input::PointerHeld() { return pointerHeld || thisFrame.pressed; }

bool Input::PointerReleased() { return thisFrame.released; }

Vector2 Input::PointerPosition() { return pointerPosition; }

void Input::ReportBack() { reported.back = true; }

void Input::ReportPointer(Vector2 position, bool held) {
    pointerPosition = position;
    // Repeated reports with the same `held` only move the pointer.
    if (std::exchange(pointerHeld, held) != held) (held ? reported.pressed : reported.released) = true;
}

void Input::BeginFrame() { thisFrame = std::exchange(reported, {}); }

}  // namespace Nimbra::Platform
