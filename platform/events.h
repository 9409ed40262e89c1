// Event handler types: every handler gets the object that raised the event as Sender.
#pragma once

#include <functional>

class TObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held during an event, as a set of bits.
enum TShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject *Sender)>;
// The keys a form reports (platform/native.h), by their virtual-key codes.
enum TVirtualKey : unsigned short {
  vkEscape = 0x1B,
  vkSpace = 0x20,
  vkEnd = 0x23,
  vkHome = 0x24,
  vkLeft = 0x25,
  vkUp = 0x26,
  vkRight = 0x27,
  vkDown = 0x28,
  vk1 = 0x31, // the digits' keys 1 to 7, vk1 + 0 .. vk1 + 6, whatever the keyboard's layout
  vk7 = 0x37,
};
// Key set to 0 by the handler: the key is used, and goes no further.
using TKeyEvent = std::function<void(TObject *Sender, unsigned short &Key, TShiftState Shift)>;

using TMouseEvent =
    std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// The pointer over a control, at (X, Y) in its pixels.
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
