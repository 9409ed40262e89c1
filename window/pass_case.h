// The pass view's own case, apart from the form's: what the student holds of it, by a press on
// the view's picture or by the keys, where that moves it (pass_drag.h), and the words the view
// says of it. Nothing here draws or knows the view; the view asks and shows.
#pragma once

#include "geometry/types.h"
#include "platform/events.h"
#include "window/pass_drag.h"

#include <cstddef>
#include <optional>
#include <string>

// Case with its ends where a Width x Height step picture marks them: an end beyond the picture
// at its mark, 6 pixels in from the border.
TPassCase MarkedCase(const TPassCase &Case, int Width, int Height);

class TCaseHold {
public:
  // A left press at At on the picture of Shown, Width x Height. The segment's own ends are
  // taken, the ends of its red line, wherever the step's markers stand; an end beyond the
  // picture at its mark, from where it then follows the pointer in.
  void Press(const TPassCase &Shown, int Width, int Height, TPoint At);
  // The case a move of the press to At gives; null when the press took nothing.
  std::optional<TPassCase> DragTo(TPoint At) const;
  void Release() { FDragGrip = TGrip::None; }

  // A key of the view's: 1 to 7 choose what the arrows move (TGrip's order), the arrows move it
  // one pixel, ten with Shift, Escape lets go. False: not a key of the case's (Escape with
  // nothing chosen, an arrow with nothing chosen: the arrows then step). Moved is the case the
  // key gives, when it gives one.
  bool Key(unsigned short Key, TShiftState Shift, const TPassCase &Shown,
           std::optional<TPassCase> &Moved);
  TGrip KeyGrip() const { return FKeyGrip; }
  // Nothing held any more, by the keys or the pointer: a new segment of the form's.
  void LetGo() { FKeyGrip = FDragGrip = TGrip::None; }

private:
  TGrip FKeyGrip = TGrip::None;  // chosen by a key, moved by the arrows
  TGrip FDragGrip = TGrip::None; // taken by the pointer's press, until its release
  TPassCase FDragStart;          // the case at the press, and where the press was
  TPoint FDragFrom;
};

// "cliptrace --rect L T R B X1 Y1 X2 Y2": the command whose trace is Case's.
std::string CaseCommand(const TPassCase &Case);

// The view's heading: the segment and its step, Step from 0 of Count; a case of the view's own
// says so and names its area; then what the arrows move, if anything.
std::string CaseHeading(const TPassCase &Case, size_t Step, size_t Count, bool Own, TGrip KeyGrip);
