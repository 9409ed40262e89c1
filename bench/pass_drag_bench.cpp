// A drag step on the pass view's picture, on the offscreen Qt backend: one pointer move with the
// left button held, delivered to the view's window as the system delivers it, to the view
// repainted (the trace of the new segment, the step's picture, magnifier and lines, painted and
// flushed). Printed beside one frame ("frames", the step's share of 16.7 ms; the goal is a
// quarter) and, in the same run, beside its peers BM_PassStep/view and BM_Press.
#include "bench/drag_path.h"
#include "bench/qt_flush.h"
#include "platform/qt/qt_widget.h"
#include "window/main_form.h"
#include "window/pass_view.h"

#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>

// The toolkit's own entry for a mouse event from the system, which its test library uses too.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace {

void BM_PassDrag_view(benchmark::State &State) {
  TForm1 Form(nullptr);
  Form.Create();
  TPassView View(nullptr);
  View.Create();
  View.Watch(Form);
  QWidget *Window = WidgetOf(View);
  ShowAndExpose(Window);
  Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, DragSegment.P1.X, DragSegment.P1.Y);
  Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, DragSegment.P2.X, DragSegment.P2.Y);
  View.GoTo(View.StepCount() / 2); // a pass's step, with its edge and the moved end
  Flush();
  QWindow *Handle = Window->windowHandle();
  const QPoint Origin = WidgetOf(*View.PassesPicture)->mapTo(Window, QPoint(0, 0));
  int Time = 0;
  const auto Send = [&](TPoint P, QEvent::Type Type, Qt::MouseButtons Held, Qt::MouseButton B) {
    const QPointF Local(Origin.x() + P.X + 0.5, Origin.y() + P.Y + 0.5);
    qt_handleMouseEvent(Handle, Local, Handle->mapToGlobal(Local), Held, B, Type, Qt::NoModifier,
                        Time += 100); // never a double click
  };
  Send(DragSegment.P2, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Flush();
  size_t I = 0;
  const auto Start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    Send(DragPathAt(I++), QEvent::MouseMove, Qt::LeftButton, Qt::NoButton);
    Flush();
  }
  const std::chrono::duration<double> Took = std::chrono::steady_clock::now() - Start;
  const TPoint Last = DragPathAt(I - 1);
  Send(Last, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
  if (View.Steps().Source.P2 != Last || !View.Exploring())
    State.SkipWithError("the moves did not drag P2");
  State.SetItemsProcessed(State.iterations());
  State.counters["frames"] = Took.count() / State.iterations() / FrameSeconds;
}

} // namespace

BENCHMARK(BM_PassDrag_view)->Name("BM_PassDrag/view");
