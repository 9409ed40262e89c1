// A picture's changed boxes put on its canvas.
#pragma once

#include "geometry/types.h"

#include <vector>

struct TNativeControl;

// Adds a changed box to those waiting. One inside a box already there adds nothing, and boxes
// inside the new one go; past a few dozen the list is folded into its bounding box, which
// bounds the work a flush does whatever was drawn.
void AddChange(std::vector<TRect> &Boxes, const TRect &Box);
// The changed boxes of Picture's bitmap put on its canvas, and forgotten.
void PaintChanges(TNativeControl &Picture);
