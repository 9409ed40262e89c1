// The interactive path: a press from handler to pixels on the (offscreen) screen, a line, a
// "Clear"; each beside what a Qt developer would write instead, in the same run.
#include "bench/qt_flush.h"
#include "platform/canvas.h"
#include "platform/qt/qt_widget.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/practice_view.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// A fixed sequence of presses over the picture, some beyond its border.
const std::vector<TPoint> &Presses() {
  static const std::vector<TPoint> P = [] {
    std::mt19937 Rng(2026);
    std::uniform_int_distribution<int> X(-20, 588), Y(-20, 420);
    std::vector<TPoint> V(4096);
    for (TPoint &Q : V) Q = {X(Rng), Y(Rng)};
    return V;
  }();
  return P;
}

// Counts the paints a widget gets and the pixels they cover, to show the flush really paints.
class PaintCounter final : public QObject {
public:
  explicit PaintCounter(QWidget *W) { W->installEventFilter(this); }
  void Report(benchmark::State &State) const {
    State.counters["paints/press"] = Paints / static_cast<double>(State.iterations());
    State.counters["pixels/press"] = Pixels / static_cast<double>(State.iterations());
  }

protected:
  bool eventFilter(QObject *, QEvent *E) override {
    if (E->type() == QEvent::Paint) {
      ++Paints;
      for (const QRect &R : static_cast<QPaintEvent *>(E)->region())
        Pixels += static_cast<double>(R.width()) * R.height();
    }
    return false;
  }

private:
  double Paints = 0, Pixels = 0;
};

void BM_Press_canvas(benchmark::State &State) {
  TForm1 Form(nullptr);
  Form.Create();
  ShowAndExpose(WidgetOf(Form));
  const PaintCounter Counter(WidgetOf(*Form.Image1));
  const std::vector<TPoint> &P = Presses();
  size_t I = 0;
  for (auto _ : State) {
    const TPoint Q = P[I++ % P.size()];
    Form.Image1MouseDown(Form.Image1, mbLeft, 0, Q.X, Q.Y);
    Flush();
  }
  State.SetItemsProcessed(State.iterations());
  Counter.Report(State);
}

// A step of the pass view, from its button's handler to pixels on the screen: the step's
// picture and magnifier redrawn and its lines set, for a segment of three passes whose last
// step draws its blue line. It is compared with a press above; the goal is one frame.
void BM_PassStep_view(benchmark::State &State) {
  TForm1 Form(nullptr);
  Form.Create();
  TPassView View(nullptr);
  View.Create();
  View.Watch(Form);
  ShowAndExpose(WidgetOf(View));
  Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, 40, 360);
  Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, 530, 40);
  Flush();
  size_t I = 0;
  for (auto _ : State) {
    if (++I % View.StepCount() == 0)
      View.PassFirstClick(View.PassFirst);
    else
      View.PassNextClick(View.PassNext);
    Flush();
  }
  State.SetItemsProcessed(State.iterations());
}

// A practice answer checked, its feedback and the next question set, and the picture that
// follows it drawn and painted: a wrong answer (every known fault's variant run at the question)
// then the right one, question after question, segment after segment of the set of seed 1.
void BM_PracticeAnswer_view(benchmark::State &State) {
  TPracticeView View(nullptr);
  View.Create();
  View.Start(1);
  ShowAndExpose(WidgetOf(View));
  Flush();
  bool Wrong = true;
  for (auto _ : State) {
    const TPracticeSession &S = View.Session();
    if (S.Done()) View.PracticeNextClick(View.PracticeNext);
    const TPracticeQuestion &Q = View.Session().Question();
    TPracticeAnswer Typed = Q.Right;
    if (Wrong) Typed.Point.X ^= 1, Typed.C1 ^= 1, Typed.Yes = !Typed.Yes, Typed.Clipped = {};
    View.PracticeAnswer->SetText(PracticeAnswerText(Typed));
    View.PracticeAnswer->Accept();
    Wrong = !Wrong;
    Flush();
  }
  State.SetItemsProcessed(State.iterations());
}

// The common way: a QImage drawn with QPainter (aliased, a dotted cosmetic pen, drawEllipse)
// and the whole widget updated after each press.
class PainterPicture final : public QWidget {
public:
  PainterPicture() : Image(569, 401, QImage::Format_RGB32) {
    setFixedSize(569, 401);
    Image.fill(Qt::white);
  }
  void Press(int X, int Y) {
    QPainter P(&Image);
    P.setPen(QPen(Pen, 0, Style));
    P.setBrush(QColor(255, 251, 240));
    P.drawEllipse(QRect(X - 2, Y - 2, 3, 3));
    P.setPen(QPen(Qt::red, 0, Qt::DotLine));
    P.drawLine(X, Y, Last.X, Last.Y);
    TSegment Clipped;
    if (ClipSegment({Last, {X, Y}}, Clipped, {50, 50, 519, 351})) {
      Pen = Qt::blue, Style = Qt::SolidLine;
      P.setPen(QPen(Pen, 0, Style));
      P.drawLine(Clipped.P1.X, Clipped.P1.Y, Clipped.P2.X, Clipped.P2.Y);
    } else {
      Pen = Qt::red, Style = Qt::DotLine;
    }
    Last = {X, Y};
    update();
  }

protected:
  void paintEvent(QPaintEvent *E) override {
    QPainter(this).drawImage(E->rect(), Image, E->rect());
  }

private:
  QImage Image;
  QColor Pen = Qt::black;
  Qt::PenStyle Style = Qt::SolidLine;
  TPoint Last;
};

void BM_Press_qpainter(benchmark::State &State) {
  PainterPicture Picture;
  ShowAndExpose(&Picture);
  const PaintCounter Counter(&Picture);
  const std::vector<TPoint> &P = Presses();
  size_t I = 0;
  for (auto _ : State) {
    const TPoint Q = P[I++ % P.size()];
    Picture.Press(Q.X, Q.Y);
    Flush();
  }
  State.SetItemsProcessed(State.iterations());
  Counter.Report(State);
}

// One 568-pixel diagonal into a 569 x 401 bitmap, solid (Arg 0) or dotted (Arg 1).
void BM_Line_canvas(benchmark::State &State) {
  TBitmap Bitmap(569, 401);
  TCanvas Canvas(Bitmap);
  Canvas.Pen.Color = clRed;
  Canvas.Pen.Style = State.range(0) ? psDot : psSolid;
  Canvas.Brush.Color = clCream;
  for (auto _ : State) {
    Canvas.MoveTo(0, 0);
    Canvas.LineTo(568, 400);
    benchmark::DoNotOptimize(Bitmap.Bits());
  }
  State.SetItemsProcessed(State.iterations() * 568);
}

void BM_Line_qpainter(benchmark::State &State) {
  QImage Image(569, 401, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter P(&Image);
  P.setPen(QPen(Qt::red, 0, State.range(0) ? Qt::DotLine : Qt::SolidLine));
  for (auto _ : State) {
    P.drawLine(0, 0, 568, 400);
    benchmark::DoNotOptimize(Image.constBits());
  }
  State.SetItemsProcessed(State.iterations() * 568);
}

// From inside the picture to far away: only the pixels inside are visited.
void BM_Line_far(benchmark::State &State) {
  TBitmap Bitmap(569, 401);
  TCanvas Canvas(Bitmap);
  Canvas.Pen.Style = State.range(0) ? psDot : psSolid;
  for (auto _ : State) {
    Canvas.MoveTo(300, 200);
    Canvas.LineTo(-1000000000, 1000000000);
    benchmark::DoNotOptimize(Bitmap.Bits());
  }
}

void BM_Clear_canvas(benchmark::State &State) {
  TForm1 Form(nullptr);
  Form.Create();
  for (auto _ : State) {
    Form.Button2Click(Form.Button2);
    benchmark::DoNotOptimize(Form.Image1->Picture()->Bits());
  }
}

void BM_Copy_bitmap(benchmark::State &State) {
  TBitmap From(569, 401), To(569, 401);
  for (auto _ : State) {
    std::memcpy(To.Frame().Bits, From.Bits(), sizeof(uint32_t) * 569 * 401);
    benchmark::DoNotOptimize(To.Bits());
    benchmark::ClobberMemory();
  }
}

} // namespace

BENCHMARK(BM_Press_canvas)->Name("BM_Press/canvas");
BENCHMARK(BM_Press_qpainter)->Name("BM_Press/qpainter");
BENCHMARK(BM_PassStep_view)->Name("BM_PassStep/view");
BENCHMARK(BM_PracticeAnswer_view)->Name("BM_PracticeAnswer/view");
BENCHMARK(BM_Line_canvas)->Name("BM_Line/canvas")->ArgName("dotted")->Arg(0)->Arg(1);
BENCHMARK(BM_Line_qpainter)->Name("BM_Line/qpainter")->ArgName("dotted")->Arg(0)->Arg(1);
BENCHMARK(BM_Line_far)->Name("BM_Line/far")->ArgName("dotted")->Arg(0)->Arg(1);
BENCHMARK(BM_Clear_canvas)->Name("BM_Clear/canvas");
BENCHMARK(BM_Copy_bitmap)->Name("BM_Copy/bitmap");
