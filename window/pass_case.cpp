// The pass view's own case: the segment and area a student explores by dragging or with the
// keys, apart from the form's, and the way back to the form's.
#include "platform/clipboard.h"
#include "trace/trace_format.h"
#include "trace/translation.h"
#include "window/pass_view.h"

#include <string>

namespace {

// The figure moved by an arrow key: one pixel, ten with Shift.
int StepOf(TShiftState Shift) {
  return Shift & ssShift ? 10 : 1;
}

} // namespace

void TPassView::CreateCaseButtons() {
  SetData("case", "form");
  PassReset->SetCaption(Tr("Back to the form"));
  PassReset->SetAccessibleDescription(
      Tr("Shows the form's last segment and visible area again."));
  PassCopyCommand->SetCaption(Tr("Copy command"));
  PassCopyCommand->SetAccessibleDescription(
      Tr("Puts on the clipboard the cliptrace command that prints the trace shown here."));
  PassesPicture->SetAccessibleDescription(
      Tr("Drag an end of the segment, or an edge, a corner or the inside of the visible area. "
         "Keys: 1 and 2 choose P1 and P2, 3 to 6 the left, top, right and bottom edges, 7 the "
         "whole area; the arrows then move it one pixel, ten with Shift; Escape lets go."));
  PassesPicture->OnMouseDown = [this](TObject *, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != mbLeft || StepCount() == 0) return;
    FDragGrip = GripAt(Shown(), {X, Y});
    FDragStart = Shown();
    FDragFrom = {X, Y};
  };
  PassesPicture->OnMouseDrag = [this](TObject *, TShiftState, int X, int Y) {
    if (FDragGrip == TGrip::None) return;
    const TPassCase Case = MovedBy(FDragStart, FDragGrip, X - FDragFrom.X, Y - FDragFrom.Y);
    if (Case != Shown()) Explore(Case.Segment, Case.Area);
  };
  PassesPicture->OnMouseUp = [this](TObject *, TMouseButton, TShiftState, int, int) {
    FDragGrip = TGrip::None;
  };
}

TPassCase TPassView::Shown() const {
  return {FSteps.Source, FSteps.Rect};
}

void TPassView::Explore(const TSegment &Segment, const TRect &Area) {
  const bool Was = FExploring;
  FExploring = true;
  // A new case keeps its step; the first one starts where the student stood on the form's.
  ShowSteps(Segment, Area, StepCount() > 0 ? FStep : 0);
  if (!Was) SetData("case", "explored");
}

// Digits choose what the arrows move; Escape lets go, and the arrows step again.
bool TPassView::CaseKey(unsigned short Key, TShiftState Shift) {
  if (StepCount() == 0) return false;
  if (Key >= vk1 && Key <= vk7) {
    FKeyGrip = static_cast<TGrip>(static_cast<int>(TGrip::P1) + (Key - vk1));
    Draw();
    return true;
  }
  if (Key == vkEscape) {
    if (FKeyGrip == TGrip::None) return false;
    FKeyGrip = TGrip::None;
    Draw();
    return true;
  }
  if (FKeyGrip == TGrip::None) return false;
  int DX = 0, DY = 0;
  if (Key == vkLeft) DX = -StepOf(Shift);
  else if (Key == vkRight) DX = StepOf(Shift);
  else if (Key == vkUp) DY = -StepOf(Shift);
  else if (Key == vkDown) DY = StepOf(Shift);
  else return false;
  const TPassCase Case = MovedBy(Shown(), FKeyGrip, DX, DY);
  if (Case != Shown()) Explore(Case.Segment, Case.Area);
  return true;
}

void TPassView::PassResetClick(TObject *) {
  if (!FExploring) return;
  if (FFormCase) {
    ShowSegment(FFormCase->Segment, FFormCase->Area);
    return;
  }
  // Opened on a case of its own before any press: back to what the view showed then.
  FExploring = false;
  FKeyGrip = FDragGrip = TGrip::None;
  SetData("case", "form");
  FSteps = TPassSteps();
  FStep = 0;
  if (Playing()) SetPlaying(false);
  PassesPicture->Canvas()->Brush.Color = clWhite;
  PassesPicture->Canvas()->FillRect(PassesPicture->Canvas()->ClipRect());
  TCanvas *Lens = PassMagnifier->Canvas();
  Lens->Brush.Color = clBtnFace;
  Lens->FillRect(Lens->ClipRect());
  PassStep->SetCaption(Tr("No segment yet"));
  PassText->SetCaption(Tr("Press on the form's picture: its segment is traced here step by step."));
  PassTrace->SetCaption("");
  PassOutline->SetMarkedLines(0, 0);
  PassTrace->SetMarkedLines(0, 0);
}

std::string TPassView::CommandText() const {
  const TRect &R = FSteps.Rect;
  const TSegment &S = FSteps.Source;
  std::string Text = "cliptrace --rect";
  for (const int32_t V : {R.Left, R.Top, R.Right, R.Bottom, S.P1.X, S.P1.Y, S.P2.X, S.P2.Y})
    Text += " " + std::to_string(V);
  return Text;
}

void TPassView::PassCopyCommandClick(TObject *) {
  if (StepCount() > 0) Clipboard()->SetAsText(CommandText());
}

std::string TPassView::HeadingText() const {
  const TSegment &S = FSteps.Source;
  const TRect &R = FSteps.Rect;
  const std::string Segment = PointText(S.P1) + " → " + PointText(S.P2);
  const std::string Step = std::to_string(FStep + 1), Count = std::to_string(StepCount());
  std::string Text =
      FExploring ? Format(Tr("Your own case, not the form's: segment {0} in the area {1} to {2}: "
                             "step {3} of {4}"),
                          {Segment, PointText({R.Left, R.Top}), PointText({R.Right, R.Bottom}),
                           Step, Count})
                 : Format(Tr("Segment {0}: step {1} of {2}"), {Segment, Step, Count});
  if (FKeyGrip != TGrip::None) Text += ". " + GripText(FKeyGrip);
  return Text;
}

// What the arrows move now, said after the heading.
std::string TPassView::GripText(TGrip Grip) {
  switch (Grip) {
  case TGrip::P1:
    return Tr("The arrows move P1 (Shift: ten pixels; Escape lets go)");
  case TGrip::P2:
    return Tr("The arrows move P2 (Shift: ten pixels; Escape lets go)");
  case TGrip::Left:
    return Tr("The arrows move the left edge (Shift: ten pixels; Escape lets go)");
  case TGrip::Top:
    return Tr("The arrows move the top edge (Shift: ten pixels; Escape lets go)");
  case TGrip::Right:
    return Tr("The arrows move the right edge (Shift: ten pixels; Escape lets go)");
  case TGrip::Bottom:
    return Tr("The arrows move the bottom edge (Shift: ten pixels; Escape lets go)");
  case TGrip::Area:
    return Tr("The arrows move the whole area (Shift: ten pixels; Escape lets go)");
  default:
    return "";
  }
}
