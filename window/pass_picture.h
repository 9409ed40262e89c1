// The pass view's pictures of one step: the step drawn over the visible area in the form's
// picture coordinates, and a magnifier around the end that the step moved. They draw only
// through a TCanvas, so both backends give the same pixels.
#pragma once

#include "geometry/types.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "trace/pass_steps.h"

#include <cstddef>

// Plain colours beside the form's own, in the platform's $00BBGGRR form.
inline constexpr auto clEdgeLine = static_cast<TColor>(0x008000); // green: the pass's edge line
inline constexpr auto clMovedEnd = static_cast<TColor>(0xFF00FF); // fuchsia: P1 after its move
inline constexpr auto clRegions = static_cast<TColor>(0xA0A0A0);  // light grey: the nine regions

// The step picture, on a canvas the size of the form's picture (569 x 401), in this order:
// - the starting picture (window/starting_picture.h) over the steps' area, Steps.Rect, label
//   included: for the form's segments, exactly the form's own;
// - with Regions, the nine regions: the area's four edge lines carried on dotted across the
//   white (x = Left and Right, y = Top and Bottom) and each region's code centred in it, in
//   clRegions, where the region is wide and high enough for it;
// - from a pass's move on, its edge's line across the whole picture, one pixel wide, solid
// clEdgeLine
//   (x = value from row 0 to the last row for left and right, y = value for top and bottom);
// - the whole segment as the form draws it: red dotted from Source.P2 to Source.P1, gaps cream;
// - the step's ends, each a 7 x 7 marker centred on its pixel (the box X - 3 .. X + 3), black
//   outline, white fill, the pixel itself black, labelled "P1 1001" and "P2 0000" with their
//   codes; from a pass's move on (Move, Recompute) also P1 after its move, the same marker
//   filled clMovedEnd, labelled "P1", and with its new code once recomputed. An end outside
//   the picture is marked at the nearest point 6 pixels in from the border, with a black line
//   from there toward the end, to the border's pixel included;
// - at the verdict of a visible segment, last, the blue line by the form's own rule:
//   MoveTo(Clipped.P1), LineTo(Clipped.P2), solid clBlue, the pixel at Clipped.P2 left out.
// Leaves the canvas's pen, brush and pen position as the last of these set them.
void DrawPassStep(TCanvas &Canvas, const TPassSteps &Steps, size_t Index, bool Regions = false);

// Where the step picture marks an end: the end itself inside a picture of Width x Height, else
// the nearest point 6 pixels in from the border.
TPoint EndMarkedAt(const TPoint &P, int Width, int Height);

// What the keys hold of the case (window/pass_drag.h's grip, by its number), framed over a
// step picture by a dotted black line: an end's 7 x 7 marker, at Marked's end, in an 11 x 11 box;
// an edge by a line 3 pixels outside the area along it; the whole area by a frame 3 pixels
// outside it. Figures beyond +-100000 stop there.
enum class TGrip;
struct TPassCase;
void DrawGripFrame(TCanvas &Canvas, const TPassCase &Marked, TGrip Grip);

// What a step's picture shows of what the step found: all of it in the pass view; the practice
// leaves out what its next question asks.
struct TStepMarks {
  bool Codes = true;    // the ends' labels name their codes ("P1 1001"), else "P1" alone
  bool EdgeLine = true; // from a pass's move on, its edge's line
  bool Moved = true;    // from a pass's move on, P1 after its move
};

// DrawPassStep's picture (without the regions) of Step, any step over Steps' segment and area,
// with Marks.
void DrawStepMarked(TCanvas &Canvas, const TPassSteps &Steps, const TPassStep &Step,
                    const TStepMarks &Marks);

// The same picture without the regions and the ends' markers and labels: what the magnifier
// enlarges.
void DrawStepScene(TCanvas &Canvas, const TPassSteps &Steps, size_t Index);

// The magnifier shows MagnifierSpan x MagnifierSpan picture pixels around its centre, each as
// a cell of MagnifierScale x MagnifierScale lens pixels; it wants a canvas of MagnifierSize.
inline constexpr int MagnifierSpan = 15;
inline constexpr int MagnifierScale = 10;
inline constexpr int MagnifierSize = MagnifierSpan * MagnifierScale;

// The pass a step's magnifier shows: the step's own once P1 has moved (Move, Recompute), the
// last one at the verdict, or none (before the first move of a pass, and without passes).
// The pass's index in Steps.Passes, or -1.
int MagnifiedPass(const TPassSteps &Steps, size_t Index);
// The picture pixel at the lens's centre: the moved end of MagnifiedPass, else the step's P1.
TPoint MagnifierCentre(const TPassSteps &Steps, size_t Index);

// Where a picture coordinate V lands in the lens whose first cell shows picture pixel First:
// picture pixel X fills lens columns (X - First) * Scale .. + Scale - 1 and its point, the
// pixel's centre, is column (X - First) * Scale + Scale / 2. Exact for a fraction: floor of
// (V - First) * Scale, plus Scale / 2.
int64_t LensCoordinate(const TFraction &V, int64_t First);

// The lens, on a MagnifierSize x MagnifierSize canvas:
// - each cell filled with its picture pixel from Scene (the step's DrawStepScene picture);
//   cells beyond Scene's border in clBtnFace;
// - the grid: each cell's last column and last row in clBtnShadow;
// - with a pass: its edge's line through the cells' centres, one pixel, clEdgeLine; the line
//   through P1 and P2 as they stood at that pass, exact, one black pixel wide; the cell of the
//   moved end (the pixel truncation chose) outlined two lens pixels wide in clMovedEnd,
//   inside the cell; and the exact crossing, a 5 x 5 disc at its LensCoordinate, black
//   outline, white fill, its centre pixel black.
void DrawMagnifier(TCanvas &Lens, const TBitmap &Scene, const TPassSteps &Steps, size_t Index);
