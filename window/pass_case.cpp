/*
 * Turns the student's hold on the pass view's case into moved cases and says what the view shows
 * of it. A press records where the segment's ends are drawn and what GripAt finds there. DragTo
 * then moves that recorded start through MovedBy, so Press must come before DragTo, and Release or
 * LetGo ends the hold. Keys keep a grip of their own, apart from the pointer's: chosen by 1 to 7,
 * moved by the arrows, cleared by Escape.
 */
#include "window/pass_case.h"
#include "trace/trace_format.h"
#include "trace/translation.h"
#include "window/pass_picture.h"

#include <cstdint>
#include <string>

namespace {

// The figure moved by an arrow key: one pixel, ten with Shift.
int StepOf(TShiftState Shift) {
  return Shift & ssShift ? 10 : 1;
}

// What the arrows move now, said after the heading.
std::string GripText(TGrip Grip) {
  std::string What;
  switch (Grip) {
  case TGrip::P1:
    What = "P1";
    break;
  case TGrip::P2:
    What = "P2";
    break;
  case TGrip::Left:
    What = Tr("the left edge");
    break;
  case TGrip::Top:
    What = Tr("the top edge");
    break;
  case TGrip::Right:
    What = Tr("the right edge");
    break;
  case TGrip::Bottom:
    What = Tr("the bottom edge");
    break;
  case TGrip::Area:
    What = Tr("the whole area");
    break;
  // None and the four corners: the keys never choose a corner, and CaseHeading asks only when
  // something is chosen.
  default:
    return "";
  }
  // {0}: P1, P2 or one of the names above, in the form the sentence takes.
  return Format(Tr("The arrows move {0} (Shift: ten pixels; Escape lets go)"), {What});
}

} // namespace

// Only the ends move to their marks; the area is kept as it is.
TPassCase MarkedCase(const TPassCase &Case, int Width, int Height) {
  return {
      {EndMarkedAt(Case.Segment.P1, Width, Height), EndMarkedAt(Case.Segment.P2, Width, Height)},
      Case.Area};
}

void TCaseHold::Press(const TPassCase &Shown, int Width, int Height, TPoint At) {
  // The marked case goes to GripAt first, so a press hits an end where the picture draws it.
  FDragStart = MarkedCase(Shown, Width, Height);
  FDragGrip = GripAt(FDragStart, At);
  // Each end not held goes back to its true place. For example, P1 at (-500, 40) on a 569 x 401
  // picture is marked at (6, 40). A press there takes P1 from (6, 40), and a drag of +10 puts it
  // at (16, 40).
  if (FDragGrip != TGrip::P1) FDragStart.Segment.P1 = Shown.Segment.P1;
  if (FDragGrip != TGrip::P2) FDragStart.Segment.P2 = Shown.Segment.P2;
  FDragFrom = At;
}

std::optional<TPassCase> TCaseHold::DragTo(TPoint At) const {
  if (FDragGrip == TGrip::None) return std::nullopt;
  // From the press, not from the last move: the case follows the pointer exactly.
  return MovedBy(FDragStart, FDragGrip, static_cast<int>(int64_t{At.X} - FDragFrom.X),
                 static_cast<int>(int64_t{At.Y} - FDragFrom.Y));
}

bool TCaseHold::Key(unsigned short Key, TShiftState Shift, const TPassCase &Shown,
                    std::optional<TPassCase> &Moved) {
  if (Key >= vk1 && Key <= vk7) {
    // The keys follow TGrip's order from P1: vk1 gives P1, vk3 gives Left and vk7 gives Area.
    // Choosing a grip moves nothing, and Moved is left untouched.
    FKeyGrip = static_cast<TGrip>(static_cast<int>(TGrip::P1) + (Key - vk1));
    return true;
  }
  if (Key == vkEscape) {
    // Escape with nothing chosen is not the case's key, so the view may use it.
    if (FKeyGrip == TGrip::None) return false;
    FKeyGrip = TGrip::None;
    return true;
  }
  // With nothing chosen, the arrows are left to the view for stepping.
  if (FKeyGrip == TGrip::None) return false;
  int DX = 0, DY = 0;
  if (Key == vkLeft)
    DX = -StepOf(Shift);
  else if (Key == vkRight)
    DX = StepOf(Shift);
  else if (Key == vkUp)
    DY = -StepOf(Shift);
  else if (Key == vkDown)
    DY = StepOf(Shift);
  else
    return false;
  // Each key steps from the case as it is now, not from a start, so steps add up.
  Moved = MovedBy(Shown, FKeyGrip, DX, DY);
  return true;
}

std::string CaseCommand(const TPassCase &Case) {
  const TRect &R = Case.Area;
  const TSegment &S = Case.Segment;
  std::string Text = "cliptrace --rect";
  // The command lists L T R B X1 Y1 X2 Y2 in that order, negatives with their minus sign.
  for (const int32_t V : {R.Left, R.Top, R.Right, R.Bottom, S.P1.X, S.P1.Y, S.P2.X, S.P2.Y})
    Text += " " + std::to_string(V);
  return Text;
}

std::string CaseHeading(const TPassCase &Case, size_t Step, size_t Count, bool Own, TGrip KeyGrip) {
  const TSegment &S = Case.Segment;
  const TRect &R = Case.Area;
  const std::string Segment = PointText(S.P1) + " → " + PointText(S.P2);
  // Step counts from 0 but is shown from 1: Step 0 of Count 5 reads "step 1 of 5".
  const std::string K = std::to_string(Step + 1), N = std::to_string(Count);
  std::string Text =
      Own ? Format(Tr("Your own case, not the form's: segment {0} in the area {1} to {2}: "
                      "step {3} of {4}"),
                   {Segment, PointText({R.Left, R.Top}), PointText({R.Right, R.Bottom}), K, N})
          : Format(Tr("Segment {0}: step {1} of {2}"), {Segment, K, N});
  if (KeyGrip != TGrip::None) Text += ". " + GripText(KeyGrip);
  return Text;
}
