// Colours as the program names them: a plain colour is $00BBGGRR; a system colour names an
// element of the desktop's look and is resolved to its current value each time it is drawn.
#pragma once

#include "platform/system_color.h"

#include <cstdint>

enum TColor : uint32_t {
  clBlack = 0x000000,
  clWhite = 0xFFFFFF,
  clRed = 0x0000FF,
  clBlue = 0xFF0000,
  clCream = 0xF0FBFF, // red 255, green 251, blue 240

  // System colours: the high byte marks them; the low byte is the element they name.
  clBtnFace = 0x80000000u | static_cast<uint32_t>(TSystemColor::BtnFace),
  clBtnShadow = 0x80000000u | static_cast<uint32_t>(TSystemColor::BtnShadow),
  clWindowText = 0x80000000u | static_cast<uint32_t>(TSystemColor::WindowText),
};

inline constexpr bool IsSystemColor(TColor C) {
  return (C & 0xFF000000u) == 0x80000000u;
}

// The element a system colour names.
inline constexpr TSystemColor SystemColorOf(TColor C) {
  return static_cast<TSystemColor>(C & 0xFFu);
}

// The colour as a 32-bit pixel, 0xFFRRGGBB; system colours from the current desktop palette
// (NativeSystemColor).
uint32_t ColorToPixel(TColor C);
