// Where a second window goes beside the main one so that it stays on the screen.
#pragma once

#include "geometry/types.h"

// The part of a screen windows may take (without its panels and docks), in the screen's own
// pixels, as positions are given (TForm::SetPosition), and Scale, the screen's pixels per
// 96-dpi pixel, by which a form's client size grows there.
struct TScreenArea {
  TRect Area;
  double Scale = 1;
};

// A window manager's frame is not known before the window is shown: this much is left for it
// around a form's client area, in 96-dpi pixels (a title bar and thin borders).
inline constexpr int FrameSide = 4, FrameTitle = 28;

// The frame's top-left corner for a window whose frame is Width x Height and that would go at
// Wanted, beside the main window's frame Main, on Screen (all in the screen's pixels):
// - at Wanted if it fits across the screen there, moved up to fit if it is too tall;
// - else as far right as fits without overlapping Main: left of Main, or below or above it
//   at the screen's right;
// - else, with no room beside Main, at the screen's right as far as fits, over Main.
// A window taller or wider than the screen keeps its top-left corner on it.
TPoint PlaceBeside(const TRect &Main, int Width, int Height, TPoint Wanted, const TRect &Screen);
