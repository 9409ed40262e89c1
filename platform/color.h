// Colours as the program names them: a plain colour is $00BBGGRR; a system colour names an
// element of the desktop's look and is resolved to its current value each time it is drawn.
#pragma once

#include <cstdint>

enum TColor : uint32_t {
  clBlack = 0x000000,
  clWhite = 0xFFFFFF,
  clRed = 0x0000FF,
  clBlue = 0xFF0000,
  clCream = 0xF0FBFF, // red 255, green 251, blue 240

  // System colours: the high byte marks them; the low bits pick a palette role.
  clBtnFace = 0x80000001,
  clBtnShadow = 0x80000002,
  clWindowText = 0x80000003,
};

inline constexpr bool IsSystemColor(TColor C) {
  return (C & 0xFF000000u) == 0x80000000u;
}

// The colour as a 32-bit pixel, 0xFFRRGGBB; system colours from the current desktop palette
// (NativeSystemColor).
uint32_t ColorToPixel(TColor C);

// A system colour in the desktop toolkit's default palette (its Button, Dark and WindowText
// roles): what a backend with no desktop to ask (the page, the headless one) answers, so that
// its pictures match the desktop program's pixel for pixel.
uint32_t DefaultSystemColor(TColor C);
