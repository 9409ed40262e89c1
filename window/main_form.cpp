#include "window/main_form.h"

#include "platform/rect.h"
#include "window/starting_picture.h"

#include <climits>

extern const char MainFormLayout[]; // main_form.ui, embedded by the build

TForm1 *Form1 = nullptr;
TPoint LastPoint{0, 0};

namespace {

// The canvas of the image that raised an event, its class checked before every use.
TCanvas *CanvasOf(TObject *Sender) {
  return dynamic_cast<TImage &>(*Sender).Canvas();
}

} // namespace

void TForm1::Publish(TPublished &P) {
  P.Component("Image1", Image1);
  P.Component("Button1", Button1);
  P.Component("Button2", Button2);
  P.Handler("FormCreate", [this](TObject *Sender) { FormCreate(Sender); });
  P.Handler("Image1MouseDown",
            [this](TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
              Image1MouseDown(Sender, Button, Shift, X, Y);
            });
  P.Handler("Button1Click", [this](TObject *Sender) { Button1Click(Sender); });
  P.Handler("Button2Click", [this](TObject *Sender) { Button2Click(Sender); });
}

std::string_view TForm1::StoredLayout() const {
  return MainFormLayout;
}

bool TForm1::ClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R) {
  return ::ClipSegment(Source, Clipped, R);
}

// The starting picture; also what "Clear" restores. The area is the picture shrunk by 50 on
// every side; the painting leaves a black solid pen and a cream brush, which the next marker is
// drawn with.
void TForm1::FormCreate(TObject *) {
  VisibleArea = Image1->ClientRect();
  InflateRect(VisibleArea, -50, -50);
  PaintStartingPicture(*Image1->Canvas(), VisibleArea);
}

// V + By, stopping at the ends of int rather than wrapping round: a typed point, a link or a
// file may give any int, and the marker of a point at INT_MAX is the box up to INT_MAX.
static int Apart(int V, int By) {
  const long long Sum = static_cast<long long>(V) + By;
  if (Sum > INT_MAX) return INT_MAX;
  if (Sum < INT_MIN) return INT_MIN;
  return static_cast<int>(Sum);
}

// A new point: its marker in the pen the last event left, the whole segment from the
// previous point dotted red, and its visible part solid blue over it.
void TForm1::Image1MouseDown(TObject *Sender, TMouseButton, TShiftState, int X, int Y) {
  CanvasOf(Sender)->Ellipse(Apart(X, -2), Apart(Y, -2), Apart(X, 2), Apart(Y, 2));
  const TSegment Segment{LastPoint, {X, Y}};
  CanvasOf(Sender)->Pen.Color = clRed;
  CanvasOf(Sender)->Pen.Style = psDot;
  CanvasOf(Sender)->MoveTo(X, Y);
  CanvasOf(Sender)->LineTo(LastPoint.X, LastPoint.Y);
  TSegment Clipped;
  const bool Visible = ClipSegment(Segment, Clipped, VisibleArea);
  if (Visible) {
    CanvasOf(Sender)->Pen.Style = psSolid;
    CanvasOf(Sender)->Pen.Color = clBlue;
    CanvasOf(Sender)->MoveTo(Clipped.P1.X, Clipped.P1.Y);
    CanvasOf(Sender)->LineTo(Clipped.P2.X, Clipped.P2.Y);
  }
  LastPoint = {X, Y};
  SegmentHandled.Announce({Segment, VisibleArea, Visible, Clipped});
}

void TForm1::Button1Click(TObject *) {
  Close();
}

// "Clear": the starting picture again; the last point stays.
void TForm1::Button2Click(TObject *) {
  FormCreate(nullptr);
}
