#include "platform/color.h"
#include "platform/native.h"

uint32_t ColorToPixel(TColor C) {
  if (IsSystemColor(C)) return NativeSystemColor(C);
  const uint32_t R = C & 0xFF, G = (C >> 8) & 0xFF, B = (C >> 16) & 0xFF;
  return 0xFF000000u | R << 16 | G << 8 | B;
}

uint32_t DefaultSystemColor(TColor C) {
  switch (C) {
  case clBtnShadow:
    return 0xFF9F9F9Fu;
  case clWindowText:
    return 0xFF000000u;
  default:
    return 0xFFEFEFEFu; // clBtnFace
  }
}
