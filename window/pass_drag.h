// What a drag on the pass view's picture, or the keyboard, takes hold of and how it moves it:
// an end of the segment, an edge or a corner of the visible area, or the whole area. Pure
// integer geometry, so the view and its tests share it.
#pragma once

#include "geometry/types.h"

// The order is the keys' (1 to 7 choose P1, P2, the left, top, right and bottom edges, the
// whole area); the corners are reached only by the pointer.
enum class TGrip {
  None,
  P1,
  P2,
  Left,
  Top,
  Right,
  Bottom,
  Area,
  LeftTop,
  RightTop,
  LeftBottom,
  RightBottom,
};

// The case the view shows: a segment and the rectangle it is clipped against.
struct TPassCase {
  TSegment Segment;
  TRect Area;
  bool operator==(const TPassCase &) const = default;
};

// How near, in picture pixels along each axis, the pointer must come to take hold: an end's
// marker is drawn 5 pixels wide, an edge is one pixel.
inline constexpr int EndReach = 4;
inline constexpr int EdgeReach = 3;

// What a press at At takes hold of: the nearer end within EndReach (P2 on a tie, as it is
// drawn over P1); else a corner of the area within EdgeReach of both its edges; else an edge
// within EdgeReach of it, along its length; else, inside the area, the whole area; else None.
TGrip GripAt(const TPassCase &Case, TPoint At);

// Start with Grip moved by (DX, DY): an end by both; an edge by the one along its axis, a corner
// by both, each edge stopping at the one opposite, so that Left <= Right and Top <= Bottom stay
// true (a one-pixel area at the least); the whole area by both. Every figure stops at the ends of
// int32 rather than wrap. None leaves Start as it is.
TPassCase MovedBy(const TPassCase &Start, TGrip Grip, int DX, int DY);
