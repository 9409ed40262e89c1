// A form's layout rearranged for a client narrower than the layout was drawn for: one picture
// gives up width, the controls right of it follow it, what still sticks out moves under the
// rest and wraps, and every control then stands just below what it now shares columns with.
// Plain rectangles in, plain rectangles out: the form applies them (TForm::FitToWidth).
#pragma once

#include "geometry/types.h"

#include <cstddef>
#include <vector>

struct TFitControl {
  TRect Bounds;       // in the layout, on the client area
  bool Wraps = false; // text that may wrap onto more lines (a label)
  // The widths of the lines it holds now, if it wraps; the text may change later.
  std::vector<int> LineWidths;
};

struct TFitted {
  TRect Bounds;
  bool Wrapped = false; // narrowed text, which must now wrap
};

// The picture never shrinks below half its width: beyond that its one-pixel lines, averaged
// with what lies beside them, fade into the background.
inline constexpr int FitPictureShrinkDivisor = 2;

// The narrowest client width FitLayout reaches without anything sticking out: the picture at
// half its width and the controls right of it moved along.
int NarrowestFitWidth(const std::vector<TFitControl> &Controls, size_t Picture);

// The layout fitted into a client Width, LineHeight being the labels' line. The margin is the
// layout's own: its leftmost control's left edge. In order:
// - Picture narrows by what the controls wholly right of it need to end a margin before
//   Width, at most half its width, keeping its proportions (height rounded to the nearest
//   pixel); those controls move left by as much.
// - Any other control whose right edge still passes Width less the margin moves to the margin
//   and is narrowed to at most Width less two margins. Text narrowed wraps, and grows by the lines
//   the narrowing costs, in proportion to its width, rounded up to whole lines; and at least
//   to the lines its present text wraps to, a tenth of each line allowed for its breaking at
//   spaces.
// - In the layout's reading order (top, then left), each control's top goes just below the
//   lowest of the controls before it that it now shares columns with: as far below as in the
//   layout, or a margin where that was more, or where they stood side by side. A control
//   sharing columns with none before it keeps its top.
// A Width at or beyond the layout's right edge plus the margin gives the layout unchanged; below
// NarrowestFitWidth the picture and the controls right of it stick out (the client scrolls).
std::vector<TFitted> FitLayout(const std::vector<TFitControl> &Controls, size_t Picture, int Width,
                               int LineHeight);
