// Presses over a window's pictures. The toolkit picks the widget under the pointer, and the
// position it hands on, by rounding to whole logical pixels; on a scaled screen that can be a
// pixel off at a picture's edges. The window's widgets hand their presses here instead, and the
// pictures decide from the unrounded position which pixel, if any, is under the pointer.
#pragma once

class QMouseEvent;
class QWidget;

// Enters a press at the picture under it, or at the picture that holds the mouse since a left
// press on it; true when a picture took the press.
bool DeliverPicturePress(QWidget *Window, const QMouseEvent &Event);
// A release of the left button ends the capture, wherever it arrives.
void DeliverPictureRelease(QWidget *Window, const QMouseEvent &Event);
