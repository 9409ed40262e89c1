#include "window/pass_view.h"
#include "platform/clipboard.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "trace/translation.h"
#include "window/main_form.h"
#include "window/pass_picture.h"
#include "window/program.h"
#include "window/typed_point.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

extern const char PassViewLayout[]; // pass_view.ui, embedded by the build

TPassView *PassView = nullptr;

namespace {

// The lines of a step's text, each ending in a newline.
int LineCount(const std::string &Text) {
  return static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
}

// The lines of a step as a label shows them: without the last newline.
std::string LabelText(std::string Text) {
  if (!Text.empty() && Text.back() == '\n') Text.pop_back();
  return Text;
}

} // namespace

void TPassView::Publish(TPublished &P) {
  P.Component("PassesPicture", PassesPicture);
  P.Component("PassMagnifier", PassMagnifier);
  P.Component("PassText", PassText);
  P.Component("PassOutline", PassOutline);
  P.Component("PassFirst", PassFirst);
  P.Component("PassPrev", PassPrev);
  P.Component("PassNext", PassNext);
  P.Component("PassLast", PassLast);
  P.Component("PassPlay", PassPlay);
  P.Component("PassTrace", PassTrace);
  P.Component("PassStep", PassStep);
  P.Component("PassLegend", PassLegend);
  P.Component("PassRegions", PassRegions);
  P.Component("PassReset", PassReset);
  P.Component("PassCopyCommand", PassCopyCommand);
  P.Handler("PassResetClick", [this](TObject *Sender) { PassResetClick(Sender); });
  P.Handler("PassCopyCommandClick", [this](TObject *Sender) { PassCopyCommandClick(Sender); });
  P.Handler("PassRegionsClick", [this](TObject *Sender) { PassRegionsClick(Sender); });
  P.Handler("FormCreate", [this](TObject *Sender) { FormCreate(Sender); });
  P.Handler("FormKeyDown", [this](TObject *Sender, unsigned short &Key, TShiftState Shift) {
    FormKeyDown(Sender, Key, Shift);
  });
  P.Handler("PassFirstClick", [this](TObject *Sender) { PassFirstClick(Sender); });
  P.Handler("PassPrevClick", [this](TObject *Sender) { PassPrevClick(Sender); });
  P.Handler("PassNextClick", [this](TObject *Sender) { PassNextClick(Sender); });
  P.Handler("PassLastClick", [this](TObject *Sender) { PassLastClick(Sender); });
  P.Handler("PassPlayClick", [this](TObject *Sender) { PassPlayClick(Sender); });
  P.Component("PassPointer", PassPointer);
  P.Component("PassPointCaption", PassPointCaption);
  P.Component("PassPoint", PassPoint);
  P.Component("PassPointHint", PassPointHint);
  P.Handler("PassPointAccept", [this](TObject *Sender) { PassPointAccept(Sender); });
  P.Component("PassHistory", PassHistory);
  P.Component("PassCopyPoints", PassCopyPoints);
  P.Handler("PassHistoryClick", [this](TObject *Sender) { PassHistoryClick(Sender); });
  P.Handler("PassCopyPointsClick", [this](TObject *Sender) { PassCopyPointsClick(Sender); });
}

std::string_view TPassView::StoredLayout() const {
  return PassViewLayout;
}

// The captions are the user's language; the layout keeps the English for the designer.
void TPassView::FormCreate(TObject *) {
  SetCaption(Tr("Passes"));
  PassFirst->SetCaption(Tr("First"));
  PassPrev->SetCaption(Tr("Previous"));
  PassNext->SetCaption(Tr("Next"));
  PassLast->SetCaption(Tr("Last"));
  PassPlay->SetCaption(Tr("Play"));
  PassesPicture->SetAccessibleName(Tr("Picture of the step"));
  PassMagnifier->SetAccessibleName(Tr("Magnifier around the moved end"));
  PassText->SetAccessibleName(Tr("The step's lines"));
  PassOutline->SetAccessibleName(Tr("Outline of the method"));
  std::string Outline;
  // Appended piece by piece: GCC 12 takes a temporary's "a" + b for an overlapping copy.
  for (size_t I = 0; I < OutlineText.size(); ++I) {
    if (I) Outline += '\n';
    Outline += OutlineLineText(static_cast<TOutlineLine>(I));
  }
  PassOutline->SetCaption(Outline);
  PassLegend->SetAccessibleName(Tr("What the marks mean"));
  PassLegend->SetAnnounced(false);
  // Short lines: a label does not wrap on the desktop.
  PassLegend->SetCaption(
      Tr("Picture: red dotted line, the segment; black frame, the visible area;\n"
         "green line, the edge P1 is moved onto; white squares, P1 and P2 with their codes;\n"
         "magenta square, P1 after its move; blue line, the visible part.\n"
         "Magnifier, one cell a pixel: thin black line, the exact segment;\n"
         "white disc, the exact crossing with the edge; magenta outline, the pixel truncation "
         "chose."));
  CreateCaseButtons();
  PassRegions->SetCaption(Tr("Regions"));
  PassRegions->SetAccessibleDescription(
      Tr("Shows or hides the nine regions of the picture with their codes."));
  PassTrace->SetAccessibleName(Tr("The whole trace"));
  // Said once a step through PassText; the whole trace is read when visited.
  PassTrace->SetAnnounced(false);
  FTimer = Own(std::make_unique<TTimer>(this));
  FTimer->SetInterval(1000);
  FTimer->OnTimer = [this](TObject *) {
    if (FStep + 1 < StepCount()) GoTo(FStep + 1);
    if (FStep + 1 >= StepCount()) SetPlaying(false);
  };
  PassCopyPoints->SetCaption(Tr("Copy points"));
  PassHistory->SetAccessibleName(Tr("Segments entered"));
  PassCopyPoints->SetAccessibleDescription(
      Tr("Puts the points entered since start on the clipboard, one \"X Y\" a line, as "
         "cliptrace --points reads them."));
  ShowNoSegment();
  CreatePointEntry();
}

void TPassView::FormKeyDown(TObject *, unsigned short &Key, TShiftState Shift) {
  if (CaseKey(Key, Shift)) {
    Key = 0;
    return;
  }
  switch (Key) {
  case vkLeft:
    PassPrevClick(nullptr);
    break;
  case vkRight:
    PassNextClick(nullptr);
    break;
  case vkHome:
    PassFirstClick(nullptr);
    break;
  case vkEnd:
    PassLastClick(nullptr);
    break;
  case vkSpace:
    PassPlayClick(nullptr);
    break;
  default:
    return;
  }
  Key = 0;
}

void TPassView::PassFirstClick(TObject *) {
  GoTo(0);
}

void TPassView::PassPrevClick(TObject *) {
  if (FStep > 0) GoTo(FStep - 1);
}

void TPassView::PassNextClick(TObject *) {
  if (FStep + 1 < StepCount()) GoTo(FStep + 1);
}

void TPassView::PassLastClick(TObject *) {
  if (StepCount() > 0) GoTo(StepCount() - 1);
}

void TPassView::PassPlayClick(TObject *) {
  SetPlaying(!Playing());
}

void TPassView::PassRegionsClick(TObject *) {
  FRegions = !FRegions;
  PassRegions->SetCaption(FRegions ? Tr("No regions") : Tr("Regions"));
  if (StepCount() > 0) Draw();
}

void TPassView::SetPlaying(bool Playing) {
  if (Playing && StepCount() == 0) return;
  if (Playing && FStep + 1 >= StepCount()) GoTo(0);
  FTimer->SetEnabled(Playing);
  PassPlay->SetCaption(Playing ? Tr("Pause") : Tr("Play"));
}

void TPassView::GoTo(size_t Step) {
  if (Step >= StepCount()) return;
  FStep = FChosenStep = Step;
  Draw();
}

// Only the segment is queued on the press's way; the history's items wait for ShowPending.
void TPassView::Watch(TForm1 &Form) {
  FWatched = &Form;
  WatchPointer(Form);
  FHearing = Form.SegmentHandled.Listen([this](const THandledSegment &Handled) {
    const bool Waiting = !FPending.empty();
    FPending.push_back({Handled.Segment, Handled.Area});
    if (Waiting) return;
    if (OnPending)
      OnPending();
    else
      ShowPending();
  });
}

void TPassView::ShowPending() {
  if (FPending.empty()) return;
  std::vector<THistoryEntry> Entered;
  Entered.swap(FPending);
  const size_t Before = FHistory.size();
  // The first ones are taken whole, a replayed file's with them: memory first touched costs
  // more than the work on it.
  if (FHistory.empty())
    FHistory.swap(Entered);
  else
    FHistory.insert(FHistory.end(), Entered.begin(), Entered.end());
  // The list shows the latest segments, ShownHistory of them at least and twice that at most,
  // so that a long session neither slows the list nor grows it without end; the points of all
  // of them are kept for "Copy points".
  size_t From = Before;
  if (FHistory.size() - FShownFrom > 2 * ShownHistory) {
    FShownFrom = From = FHistory.size() - ShownHistory;
    PassHistory->Clear();
  }
  for (size_t I = From; I < FHistory.size(); ++I)
    PassHistory->AddItem(HistoryText(I + 1, FHistory[I].Segment));
  PassHistory->SetItemIndex(static_cast<int>(FHistory.size() - 1 - FShownFrom));
  FFormCase = FHistory.back();
  ShowSegment(FFormCase->Segment, FFormCase->Area);
}

void TPassView::ShowSegment(const TSegment &Segment, const TRect &Area) {
  if (FExploring) SetData("case", "form");
  FExploring = false;
  FHold.LetGo();
  FChosenStep = 0;
  ShowSteps(Segment, Area, 0);
}

void TPassView::ShowSteps(const TSegment &Segment, const TRect &Area, size_t Step) {
  const TClipTrace Trace = TraceClipSegment(Segment, Area);
  FSteps = PassSteps(Trace);
  std::string Whole;
  for (const TPassStep &Step : FSteps.List) Whole += Step.Text;
  PassTrace->SetCaption(LabelText(Whole));
  if (Playing()) SetPlaying(false);
  FStep = std::min(Step, StepCount() - 1);
  Draw();
}

// The step's picture, then the lens from the same step's scene without the markers.
void TPassView::Draw() {
  DrawPassStep(*PassesPicture->Canvas(), FSteps, FStep, FRegions);
  DrawGripFrame(*PassesPicture->Canvas(),
                MarkedCase(Shown(), PassesPicture->PictureWidth(), PassesPicture->PictureHeight()),
                FHold.KeyGrip());
  TBitmap Scene(PassesPicture->PictureWidth(), PassesPicture->PictureHeight());
  TCanvas SceneCanvas(Scene);
  DrawStepScene(SceneCanvas, FSteps, FStep);
  DrawMagnifier(*PassMagnifier->Canvas(), Scene, FSteps, FStep);
  const TPassStep &Step = FSteps.List.at(FStep);
  PassStep->SetCaption(CaseHeading(Shown(), FStep, StepCount(), FExploring, FHold.KeyGrip()));
  PassText->SetCaption(LabelText(Step.Text));
  PassOutline->SetMarkedLines(static_cast<int>(Step.Outline), Step.OutlineCount);
  int First = 0;
  for (size_t I = 0; I < FStep; ++I) First += LineCount(FSteps.List[I].Text);
  PassTrace->SetMarkedLines(First, LineCount(Step.Text));
}

// Where the screen has no room for the whole view beside the form, the step picture gives up
// width: the view takes the room at the form's right (a smaller step picture, wrapped lines),
// and what is still too tall scrolls.
void TPassView::PlaceBeside(const TForm &Main) {
  TForm::PlaceBeside(Main, *PassesPicture);
}

void TPassView::CreatePointEntry() {
  PassPointCaption->SetCaption(Tr("Point (X Y):"));
  PassPoint->SetAccessibleName(Tr("Point to enter, X Y"));
  PassPointer->SetAccessibleName(Tr("Pointer on the form's picture"));
  PassPointer->SetAnnounced(false); // it changes with every move of the pointer
}

// The readout shows the pixel a press would enter, and nothing once the pointer is off the
// picture. Unchanged text is not set again, so a move within a pixel costs nothing further.
void TPassView::WatchPointer(TForm1 &Form) {
  Form.Image1->OnMouseMove = [this](TObject *, TShiftState, int X, int Y) {
    const std::string Text = std::to_string(X) + ", " + std::to_string(Y);
    if (PassPointer->Caption() != Text) PassPointer->SetCaption(Text);
  };
  Form.Image1->OnMouseLeave = [this](TObject *) {
    if (!PassPointer->Caption().empty()) PassPointer->SetCaption("");
  };
}

// A typed point is entered as a press there, through the form, so the form draws it and the
// view traces it exactly as a press. Any two 32-bit integers are taken, as a press held
// outside the picture gives them.
void TPassView::PassPointAccept(TObject *) {
  if (!FWatched) return;
  const TTypedPoint Typed = ParseTypedPoint(PassPoint->Text());
  if (!Typed.Point) {
    RefusePoint(TypedPointProblemText(Typed));
    return;
  }
  PassPointHint->SetCaption("");
  PassPoint->SetAccessibleDescription("");
  PassPoint->SetText("");
  EnterPoints(*FWatched, {*Typed.Point});
}

// The text stays, selected, so that the next try replaces it.
void TPassView::RefusePoint(const std::string &Why) {
  PassPointHint->SetCaption(Why);
  PassPoint->SetAccessibleDescription(Why);
  PassPoint->SelectAll();
}

// No words: the same in every language.
std::string TPassView::HistoryText(size_t Number, const TSegment &Segment) {
  return Format("{0}. {1} → {2}",
                {std::to_string(Number), PointText(Segment.P1), PointText(Segment.P2)});
}

std::vector<TPoint> TPassView::EnteredPoints() const {
  std::vector<TPoint> Points;
  Points.reserve(FHistory.size() + FPending.size());
  for (const THistoryEntry &E : FHistory) Points.push_back(E.Segment.P2);
  for (const THistoryEntry &E : FPending) Points.push_back(E.Segment.P2);
  return Points;
}

std::string TPassView::PointsText(const std::vector<TPoint> &Points) {
  std::string Text;
  for (const TPoint &P : Points) Text += std::to_string(P.X) + " " + std::to_string(P.Y) + "\n";
  return Text;
}

// The item's segment from its first step, over the area it was clipped against then.
void TPassView::PassHistoryClick(TObject *) {
  const int Index = PassHistory->ItemIndex();
  if (Index < 0 || FShownFrom + Index >= FHistory.size()) return;
  const THistoryEntry &E = FHistory[FShownFrom + Index];
  ShowSegment(E.Segment, E.Area);
}

void TPassView::PassCopyPointsClick(TObject *) {
  Clipboard()->SetAsText(PointsText(EnteredPoints()));
}

// ---- The view's own case (pass_case.h): made by a drag on the picture or by the keys, ended
// by "Back to the form" or the form's next segment. The form is left as it is.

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
  PassesPicture->OnMouseDown = [this](TObject *, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button == mbLeft && StepCount() > 0)
      FHold.Press(Shown(), PassesPicture->PictureWidth(), PassesPicture->PictureHeight(), {X, Y});
  };
  PassesPicture->OnMouseDrag = [this](TObject *, TShiftState, int X, int Y) {
    const std::optional<TPassCase> Case = FHold.DragTo({X, Y});
    if (Case && *Case != Shown()) Explore(Case->Segment, Case->Area);
  };
  PassesPicture->OnMouseUp = [this](TObject *, TMouseButton, TShiftState, int, int) {
    FHold.Release();
  };
}

void TPassView::Explore(const TSegment &Segment, const TRect &Area) {
  const bool Was = FExploring;
  FExploring = true;
  // A new case keeps the step the student chose, or the last that still exists: through a
  // drag that shortens the trace and lengthens it again the step comes back.
  ShowSteps(Segment, Area, FChosenStep);
  if (!Was) SetData("case", "explored");
}

bool TPassView::CaseKey(unsigned short Key, TShiftState Shift) {
  if (StepCount() == 0) return false;
  const TGrip Held = FHold.KeyGrip();
  std::optional<TPassCase> Moved;
  if (!FHold.Key(Key, Shift, Shown(), Moved)) return false;
  if (Moved && *Moved != Shown())
    Explore(Moved->Segment, Moved->Area);
  else if (FHold.KeyGrip() != Held)
    Draw();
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
  FHold.LetGo();
  SetData("case", "form");
  if (Playing()) SetPlaying(false);
  ShowNoSegment();
}

// What the view shows before the form's first segment. The step's picture is left without a
// bitmap until then: a picture shows white until it is first drawn on, and a picture's worth of
// memory touched for the first time, then put on the page, is a large part of the page's start.
void TPassView::ShowNoSegment() {
  FSteps = TPassSteps();
  FStep = 0;
  if (PassesPicture->Picture()) {
    TCanvas *Picture = PassesPicture->Canvas();
    Picture->Brush.Color = clWhite;
    Picture->FillRect(Picture->ClipRect());
  }
  TCanvas *Lens = PassMagnifier->Canvas();
  Lens->Brush.Color = clBtnFace;
  Lens->FillRect(Lens->ClipRect());
  PassStep->SetCaption(Tr("No segment yet"));
  PassText->SetCaption(Tr("Press on the form's picture: its segment is traced here step by step."));
  PassTrace->SetCaption("");
  PassOutline->SetMarkedLines(0, 0);
  PassTrace->SetMarkedLines(0, 0);
}

void TPassView::PassCopyCommandClick(TObject *) {
  if (StepCount() > 0) Clipboard()->SetAsText(CommandText());
}
