// The picture the form starts with and "Clear" restores, for any visible area: the pass view
// draws its steps over the same picture, from this one source.
#pragma once

#include "geometry/types.h"
#include "platform/canvas.h"

// The label of the visible area, on the form in every language.
inline constexpr const char *VisibleAreaLabel = "Видимая область";

// On the whole canvas, in this order: white, with a one-pixel frame in clBtnShadow along its
// border (Rectangle of ClipRect); Area framed one pixel black on columns Left, Right - 1 and rows
// Top, Bottom - 1, cream inside; the label with its cell's top-left at (Left + 10, Top + 10), on
// cream. Leaves a black solid pen and a cream brush, which the form's next marker is drawn with.
void PaintStartingPicture(TCanvas &Canvas, const TRect &Area);
