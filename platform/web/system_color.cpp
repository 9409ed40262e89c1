#include "platform/web/web_native.h"

// The desktop toolkit's default palette (its Button, Dark and WindowText roles), so the page's
// picture and form match the desktop program's pixel for pixel.
uint32_t NativeSystemColor(TColor C) {
  switch (C) {
  case clBtnShadow:
    return 0xFF9F9F9Fu;
  case clWindowText:
    return 0xFF000000u;
  default:
    return 0xFFEFEFEFu; // clBtnFace
  }
}
