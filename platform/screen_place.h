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

// A frame's place and size on the screen.
struct TWindowPlace {
  TPoint At;
  int Width = 0, Height = 0;
  friend bool operator==(const TWindowPlace &, const TWindowPlace &) = default;
};

// The same for a window that can also be made smaller: its frame is Width x Height at most,
// it can be narrowed down to MinWidth (its layout then fitted to the width) and made lower to
// any height (its client then scrolls):
// - never wider or taller than Screen;
// - at full width where PlaceBeside puts it, if it stays clear of Main there;
// - else narrowed to the room at Main's right, the layout's gap kept, if that is MinWidth or
//   more; else likewise at Main's left;
// - else at full width where PlaceBeside puts it, over Main.
TWindowPlace PlaceBeside(const TRect &Main, int Width, int Height, int MinWidth, TPoint Wanted,
                         const TRect &Screen);
