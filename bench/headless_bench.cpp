// The pass view's drag step on the headless backend, the program's own work without a toolkit:
// one move of the held pointer on the view's picture to the view redrawn (the trace of the new
// segment, the step's picture, magnifier and lines), beside one frame ("frames", the step's
// share of 16.7 ms; the goal is a quarter) and beside its peers on the same backend, a step
// changed with Next (BM_PassStep/headless) and a press on the form (BM_Press/headless).
#include "bench/drag_path.h"
#include "platform/headless/headless.h"
#include "window/main_form.h"
#include "window/pass_view.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The form with the view watching it, on the drag's segment, at a pass's step.
struct TScene {
  TScene() {
    HeadlessReset();
    LastPoint = {0, 0};
    Form.Create();
    Form.Show();
    View.Create();
    View.Watch(Form);
    View.Show();
    Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, DragSegment.P1.X, DragSegment.P1.Y);
    Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, DragSegment.P2.X, DragSegment.P2.Y);
    View.GoTo(View.StepCount() / 2);
  }
  // What the backend records of each drawing (texts, changed boxes) is let go of as it would
  // be on a screen, so that a long run does not grow it.
  void Forget() {
    Headless().Texts.clear();
    View.PassesPicture->Native().Changed.clear();
    View.PassMagnifier->Native().Changed.clear();
    Form.Image1->Native().Changed.clear();
  }
  TForm1 Form{nullptr};
  TPassView View{nullptr};
};

void BM_PassDrag_headless(benchmark::State &State) {
  TScene S;
  TImage &Picture = *S.View.PassesPicture;
  HeadlessPress(Picture, DragSegment.P2.X, DragSegment.P2.Y);
  size_t I = 0;
  const auto Start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    const TPoint P = DragPathAt(I++);
    HeadlessPointerMove(Picture, P.X, P.Y, ssLeft);
    S.Forget();
  }
  const std::chrono::duration<double> Took = std::chrono::steady_clock::now() - Start;
  const TPoint Last = DragPathAt(I - 1);
  HeadlessRelease(Picture, Last.X, Last.Y);
  if (S.View.Steps().Source.P2 != Last || !S.View.Exploring())
    State.SkipWithError("the moves did not drag P2");
  State.SetItemsProcessed(State.iterations());
  State.counters["frames"] = Took.count() / State.iterations() / FrameSeconds;
}

void BM_PassStep_headless(benchmark::State &State) {
  TScene S;
  size_t I = 0;
  const auto Start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    if (++I % S.View.StepCount() == 0)
      S.View.PassFirstClick(S.View.PassFirst);
    else
      S.View.PassNextClick(S.View.PassNext);
    S.Forget();
  }
  const std::chrono::duration<double> Took = std::chrono::steady_clock::now() - Start;
  State.SetItemsProcessed(State.iterations());
  State.counters["frames"] = Took.count() / State.iterations() / FrameSeconds;
}

// A press on the form, the view watching it and catching up at once, as the drag's view does.
void BM_Press_headless(benchmark::State &State) {
  TScene S;
  size_t I = 0;
  for (auto _ : State) {
    const TPoint P = DragPathAt(I++);
    S.Form.Image1MouseDown(S.Form.Image1, mbLeft, 0, P.X - 400, P.Y + 250);
    S.Forget();
  }
  State.SetItemsProcessed(State.iterations());
}

} // namespace

BENCHMARK(BM_PassDrag_headless)->Name("BM_PassDrag/headless");
BENCHMARK(BM_PassStep_headless)->Name("BM_PassStep/headless");
BENCHMARK(BM_Press_headless)->Name("BM_Press/headless");
BENCHMARK_MAIN();
