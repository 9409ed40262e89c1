// Presses over a window's pictures. The toolkit picks the widget under the pointer, and the
// position it hands on, by rounding to whole logical pixels; on a scaled screen that can be a
// pixel off at a picture's edges. The window's widgets hand their presses here instead, and the
// pictures decide from the unrounded position which pixel, if any, is under the pointer.
#pragma once

#include <algorithm>
#include <cmath>

class QMouseEvent;
class QWidget;

// Which picture pixel a device pixel shows on a screen scaled by any factor. A press enters the
// pixel that its device pixel shows, and the picture is drawn by the same rule, so what is under
// the pointer is what is entered, at the edges too.
//
// Device pixel Device (counted from the window's corner) shows the picture pixel whose logical
// square holds the device pixel's centre; Origin is the picture's logical place in the window.
// A centre on the line between two pixels goes to the one before, as the toolkit rounds a
// widget's edges there (at 1.5 the picture at 8 ends on device pixel 613, centre 409.0).
// Bounded to +-10^9, like every entered coordinate.
inline int PicturePixelAt(double Device, double Scale, double Origin) {
  const double Logical = std::ceil((Device + 0.5) / Scale) - 1 - Origin;
  return static_cast<int>(std::clamp(Logical, -1e9, 1e9));
}

// The same for a picture stretched to other bounds than its bitmap's, PerLogical picture pixels
// to a logical pixel along this axis: the picture pixel whose stretched square holds the device
// pixel's centre, a centre on the line going to the one before.
inline int StretchedPixelAt(double Device, double Scale, double Origin, double PerLogical) {
  const double Picture = std::ceil(((Device + 0.5) / Scale - Origin) * PerLogical) - 1;
  return static_cast<int>(std::clamp(Picture, -1e9, 1e9));
}

// The device pixel a position in logical units lies on, when the system reports whole device
// pixels and the toolkit has divided them by Scale.
inline double DevicePixelOf(double Logical, double Scale) {
  return std::round(std::clamp(Logical, -1e12, 1e12) * Scale);
}

// Enters a press at the picture under it, or at the picture that holds the mouse since a left
// press on it; true when a picture took the press.
bool DeliverPicturePress(QWidget *Window, const QMouseEvent &Event);
// A release of the left button ends the capture, wherever it arrives.
void DeliverPictureRelease(QWidget *Window, const QMouseEvent &Event);
// A move of the pointer that Receiver got, by the same rule: the picture whose pixel is under
// it, or the one that holds the mouse, gets it; every other picture has been left.
void DeliverPictureMove(QWidget *Window, QWidget *Receiver, const QMouseEvent &Event);
// The pointer has left the window: it is over none of its pictures.
void DeliverPictureLeave(QWidget *Window);
