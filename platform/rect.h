// Rectangle helpers of the drawing services.
#pragma once

#include "geometry/types.h"

// Moves Left by -DX, Top by -DY, Right by +DX and Bottom by +DY; negative values shrink R.
inline void InflateRect(TRect &R, int DX, int DY) {
  R.Left -= DX;
  R.Top -= DY;
  R.Right += DX;
  R.Bottom += DY;
}
