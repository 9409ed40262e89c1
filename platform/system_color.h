// The elements of the desktop's look that system colours name, apart from the colours
// themselves, so that a backend can answer for them without the library's colour type.
#pragma once

#include <cstdint>

// Each a palette role of the desktop toolkit: the face of a button, its shaded edge, and text.
enum class TSystemColor : uint8_t { BtnFace = 1, BtnShadow = 2, WindowText = 3 };

// The role's current value on this desktop, 0xFFRRGGBB: one of the functions a backend
// provides (native.h lists them all), declared here so that colours need nothing else of it.
uint32_t NativeSystemColor(TSystemColor Role);

// The role's value in the desktop toolkit's default palette (its Button, Dark and WindowText
// roles), 0xFFRRGGBB: what a backend with no desktop to ask (the page, the headless one) answers,
// so that its pictures match the desktop program's pixel for pixel.
uint32_t DefaultSystemColor(TSystemColor Role);
