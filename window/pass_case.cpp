// The pass view's own case: the segment and area a student explores by dragging or with the
// keys, apart from the form's, and the way back to the form's.
#include "platform/clipboard.h"
#include "trace/trace_format.h"
#include "trace/translation.h"
#include "window/pass_picture.h"
#include "window/pass_view.h"

#include <algorithm>
#include <cstdint>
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
  PassReset->SetAccessibleDescription(Tr("Shows the form's last segment and visible area again."));
  PassCopyCommand->SetCaption(Tr("Copy command"));
  PassCopyCommand->SetAccessibleDescription(
      Tr("Puts on the clipboard the cliptrace command that prints the trace shown here."));
  PassesPicture->SetAccessibleDescription(
      Tr("Drag an end of the segment, or an edge, a corner or the inside of the visible area. "
         "Keys: 1 and 2 choose P1 and P2, 3 to 6 the left, top, right and bottom edges, 7 the "
         "whole area; the arrows then move it one pixel, ten with Shift; Escape lets go."));
  // The segment's own ends are taken, the ends of its red line, wherever the step's markers
  // stand; an end beyond the picture at its mark, from where it then follows the pointer in.
  PassesPicture->OnMouseDown = [this](TObject *, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != mbLeft || StepCount() == 0) return;
    FDragStart = MarkedCase();
    FDragGrip = GripAt(FDragStart, {X, Y});
    if (FDragGrip != TGrip::P1) FDragStart.Segment.P1 = FSteps.Source.P1;
    if (FDragGrip != TGrip::P2) FDragStart.Segment.P2 = FSteps.Source.P2;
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

TPassCase TPassView::MarkedCase() const {
  const int W = PassesPicture->PictureWidth(), H = PassesPicture->PictureHeight();
  return {{EndMarkedAt(FSteps.Source.P1, W, H), EndMarkedAt(FSteps.Source.P2, W, H)}, FSteps.Rect};
}

// What the arrows move, framed on the step's picture by a dotted black line two pixels out: an
// end's 7 x 7 marker in an 11 x 11 box, an edge by a line beside it outside the area, the whole
// area by a frame around it.
void TPassView::DrawKeyGrip(TCanvas &C) const {
  if (FKeyGrip == TGrip::None) return;
  const TPassCase M = MarkedCase();
  C.Pen.Style = psDot;
  C.Pen.Color = clBlack;
  const auto Line = [&C](int X1, int Y1, int X2, int Y2) {
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
  };
  const auto Box = [&Line](int64_t L, int64_t T, int64_t R, int64_t B) {
    const auto Clamp = [](int64_t V) {
      return static_cast<int>(std::clamp<int64_t>(V, -100000, 100000));
    };
    const int l = Clamp(L), t = Clamp(T), r = Clamp(R), b = Clamp(B);
    Line(l, t, r, t), Line(r, t, r, b), Line(r, b, l, b), Line(l, b, l, t);
  };
  const TRect &A = M.Area;
  const int64_t L = A.Left - int64_t{3}, T = A.Top - int64_t{3};
  const int64_t R = A.Right + int64_t{3}, B = A.Bottom + int64_t{3};
  switch (FKeyGrip) {
  case TGrip::P1:
  case TGrip::P2: {
    const TPoint P = FKeyGrip == TGrip::P1 ? M.Segment.P1 : M.Segment.P2;
    Box(int64_t{P.X} - 5, int64_t{P.Y} - 5, int64_t{P.X} + 5, int64_t{P.Y} + 5);
    break;
  }
  case TGrip::Left:
    Box(L, A.Top, L, A.Bottom);
    break;
  case TGrip::Right:
    Box(R, A.Top, R, A.Bottom);
    break;
  case TGrip::Top:
    Box(A.Left, T, A.Right, T);
    break;
  case TGrip::Bottom:
    Box(A.Left, B, A.Right, B);
    break;
  default:
    Box(L, T, R, B);
    break;
  }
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
  default:
    return "";
  }
  // {0}: P1, P2 or one of the names above, in the form the sentence takes.
  return Format(Tr("The arrows move {0} (Shift: ten pixels; Escape lets go)"), {What});
}
