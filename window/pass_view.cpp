#include "window/pass_view.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "trace/translation.h"
#include "window/main_form.h"
#include "window/pass_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>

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
  P.Handler("FormCreate", [this](TObject *Sender) { FormCreate(Sender); });
  P.Handler("FormKeyDown", [this](TObject *Sender, unsigned short &Key, TShiftState Shift) {
    FormKeyDown(Sender, Key, Shift);
  });
  P.Handler("PassFirstClick", [this](TObject *Sender) { PassFirstClick(Sender); });
  P.Handler("PassPrevClick", [this](TObject *Sender) { PassPrevClick(Sender); });
  P.Handler("PassNextClick", [this](TObject *Sender) { PassNextClick(Sender); });
  P.Handler("PassLastClick", [this](TObject *Sender) { PassLastClick(Sender); });
  P.Handler("PassPlayClick", [this](TObject *Sender) { PassPlayClick(Sender); });
}

std::string_view TPassView::StoredLayout() const {
  return PassViewLayout;
}

// The captions are the user's language; the layout keeps the English for the designer.
void TPassView::FormCreate(TObject *) {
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
  for (size_t I = 0; I < OutlineText.size(); ++I)
    Outline += (I ? "\n" : "") + std::string(OutlineLineText(static_cast<TOutlineLine>(I)));
  PassOutline->SetCaption(Outline);
  PassText->SetCaption(Tr("Press on the form's picture: its segment is traced here step by step."));
  PassTrace->SetAccessibleName(Tr("The whole trace"));
  // Said once a step through PassText; the whole trace is read when visited.
  PassTrace->SetAnnounced(false);
  FTimer = Own(std::make_unique<TTimer>(this));
  FTimer->SetInterval(1000);
  FTimer->OnTimer = [this](TObject *) {
    if (FStep + 1 < StepCount()) GoTo(FStep + 1);
    if (FStep + 1 >= StepCount()) SetPlaying(false);
  };
  TCanvas *Canvas = PassesPicture->Canvas();
  Canvas->Brush.Color = clWhite;
  Canvas->FillRect(Canvas->ClipRect());
  TCanvas *Lens = PassMagnifier->Canvas();
  Lens->Brush.Color = clBtnFace;
  Lens->FillRect(Lens->ClipRect());
}

void TPassView::FormKeyDown(TObject *, unsigned short &Key, TShiftState) {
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

void TPassView::SetPlaying(bool Playing) {
  if (Playing && StepCount() == 0) return;
  if (Playing && FStep + 1 >= StepCount()) GoTo(0);
  FTimer->SetEnabled(Playing);
  PassPlay->SetCaption(Playing ? Tr("Pause") : Tr("Play"));
}

void TPassView::GoTo(size_t Step) {
  if (Step >= StepCount()) return;
  FStep = Step;
  Draw();
}

void TPassView::Watch(TForm1 &Form) {
  Form.Image1->OnMouseDown =
      [this, &Form, Handler = Form.Image1->OnMouseDown](TObject *Sender, TMouseButton Button,
                                                        TShiftState Shift, int X, int Y) {
        const TSegment Segment{LastPoint, {X, Y}};
        const TRect Area = Form.VisibleArea;
        Handler(Sender, Button, Shift, X, Y);
        FPendingSegment = Segment;
        FPendingArea = Area;
        if (FWaiting) return;
        FWaiting = true;
        if (OnPending)
          OnPending();
        else
          ShowPending();
      };
}

void TPassView::ShowPending() {
  if (!FWaiting) return;
  FWaiting = false;
  ShowSegment(FPendingSegment, FPendingArea);
}

void TPassView::ShowSegment(const TSegment &Segment, const TRect &Area) {
  const TClipTrace Trace = TraceClipSegment(Segment, Area);
  FSteps = PassSteps(Trace);
  FTexts = TraceStepTexts(Trace);
  std::string Whole;
  for (const std::string &Text : FTexts) Whole += Text;
  PassTrace->SetCaption(LabelText(Whole));
  if (Playing()) SetPlaying(false);
  FStep = 0;
  Draw();
}

// The step's picture, then the lens from the same step's scene without the markers.
void TPassView::Draw() {
  DrawPassStep(*PassesPicture->Canvas(), FSteps, FStep);
  TBitmap Scene(PassesPicture->Width(), PassesPicture->Height());
  TCanvas SceneCanvas(Scene);
  DrawStepScene(SceneCanvas, FSteps, FStep);
  DrawMagnifier(*PassMagnifier->Canvas(), Scene, FSteps, FStep);
  PassText->SetCaption(LabelText(FTexts.at(FStep)));
  PassOutline->SetMarkedLines(static_cast<int>(FSteps.Steps[FStep].Outline), 1);
  int First = 0;
  for (size_t I = 0; I < FStep; ++I) First += LineCount(FTexts[I]);
  PassTrace->SetMarkedLines(First, LineCount(FTexts[FStep]));
}

// From the layout's position, once. Positions are the frames'; the frames' sizes are the client
// sizes with the allowance for the window manager's frame, at the screen's scale.
void TPassView::PlaceBeside(const TForm &Main) {
  const TScreenArea Screen = Main.ScreenArea();
  const auto Framed = [&Screen](int Client, int Frame) {
    return static_cast<int>(std::lround((Client + Frame) * Screen.Scale));
  };
  const TRect MainFrame{Main.ScreenLeft(), Main.ScreenTop(),
                        Main.ScreenLeft() + Framed(Main.ClientWidth(), 2 * FrameSide),
                        Main.ScreenTop() + Framed(Main.ClientHeight(), FrameTitle + FrameSide)};
  // The layout's offset from the main form is in 96-dpi pixels, like the forms' sizes.
  const auto Scaled = [&Screen](int V) { return static_cast<int>(std::lround(V * Screen.Scale)); };
  const TPoint Wanted{Main.ScreenLeft() + Scaled(ScreenLeft() - Main.ScreenLeft()),
                      Main.ScreenTop() + Scaled(ScreenTop() - Main.ScreenTop())};
  const TPoint At =
      ::PlaceBeside(MainFrame, Framed(ClientWidth(), 2 * FrameSide),
                    Framed(ClientHeight(), FrameTitle + FrameSide), Wanted, Screen.Area);
  SetPosition(At.X, At.Y);
}
