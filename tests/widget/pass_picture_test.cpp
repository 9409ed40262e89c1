// The pass view's step pictures and magnifier: the verdict against the form's own picture of
// the same segment, the marks of P1 before and after each move, the edge line, and what the
// magnifier shows where truncation decides.
#include "tests/unit/clip_sets.h"
#include "tests/unit/geometry_printers.h"
#include "tests/widget/form_fixture.h"
#include "trace/clip_trace.h"
#include "trace/pass_steps.h"
#include "window/pass_picture.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int Width = 569, Height = 401;
const uint32_t EdgeGreen = Pixel(clEdgeLine), Fuchsia = Pixel(clMovedEnd);

TPassSteps StepsOf(const TSegment &S) {
  return PassSteps(TraceClipSegment(S, VisibleArea));
}

TBitmap StepPicture(const TPassSteps &Steps, size_t Index) {
  TBitmap B(Width, Height);
  TCanvas C(B);
  DrawPassStep(C, Steps, Index);
  return B;
}

TBitmap Lens(const TPassSteps &Steps, size_t Index) {
  TBitmap Scene(Width, Height);
  TCanvas SceneCanvas(Scene);
  DrawStepScene(SceneCanvas, Steps, Index);
  TBitmap L(MagnifierSize, MagnifierSize);
  TCanvas LensCanvas(L);
  DrawMagnifier(LensCanvas, Scene, Steps, Index);
  return L;
}

// The README's Classroom segments, the corners' near misses, and random segments with ends
// around and beyond the picture.
std::vector<TSegment> PictureCases() {
  std::vector<TSegment> Cases = {
      {{100, 100}, {200, 300}}, {{10, 200}, {10, 300}},    {{200, 150}, {20, 400}},
      {{0, 0}, {27, 349}},      {{27, 349}, {154, 362}},   {{300, 200}, {600, 200}},
      {{518, 8}, {524, 261}},   {{0, 200}, {568, 210}},    {{0, 100}, {100, 0}},
      {{0, 1000}, {100, 0}},    {{-5000, 40}, {9000, 380}}};
  std::mt19937_64 Rng(19);
  for (int I = 0; I < 300; ++I)
    Cases.push_back({{Uniform(Rng, -150, 720), Uniform(Rng, -150, 550)},
                     {Uniform(Rng, -150, 720), Uniform(Rng, -150, 550)}});
  return Cases;
}

class PassPictureTest : public FormTest {
protected:
  // The form's picture of one segment alone: "Clear", then a press at P2 after P1.
  void PressSegment(const TSegment &S) {
    Form->Button2Click(nullptr);
    LastPoint = S.P1;
    Form->Image1MouseDown(Form->Image1, mbLeft, 0, S.P2.X, S.P2.Y);
  }
};

// At the verdict the scene is the form's picture but for the new point's marker, and the step
// picture's blue pixels are the form's, markers and labels notwithstanding.
TEST_F(PassPictureTest, VerdictIsDrawnByTheFormsRule) {
  int Visible = 0;
  for (const TSegment &S : PictureCases()) {
    SCOPED_TRACE(::testing::Message() << S);
    PressSegment(S);
    const TPassSteps Steps = StepsOf(S);
    const size_t Verdict = Steps.List.size() - 1;
    TBitmap Scene(Width, Height);
    TCanvas SceneCanvas(Scene);
    DrawStepScene(SceneCanvas, Steps, Verdict);
    const TBitmap Step = StepPicture(Steps, Verdict);
    int Differ = 0, BlueDiffer = 0, Blues = 0;
    for (int Y = 0; Y < Height; ++Y) {
      for (int X = 0; X < Width; ++X) {
        const bool InMarker =
            X >= S.P2.X - 2 && X < S.P2.X + 2 && Y >= S.P2.Y - 2 && Y < S.P2.Y + 2;
        Differ += !InMarker && Scene.Pixel(X, Y) != At(X, Y);
        BlueDiffer += (Step.Pixel(X, Y) == Blue) != (At(X, Y) == Blue);
        Blues += At(X, Y) == Blue;
      }
    }
    EXPECT_EQ(Differ, 0);
    EXPECT_EQ(BlueDiffer, 0);
    Visible += Blues > 0;
  }
  EXPECT_GT(Visible, 50);
}

// The step that moves P1 in pass Pass, from 1.
size_t MoveStep(const TPassSteps &Steps, int Pass) {
  for (size_t I = 0; I < Steps.List.size(); ++I)
    if (Steps.List[I].Kind == TPassStepKind::Move && Steps.List[I].Pass == Pass - 1) return I;
  ADD_FAILURE() << "no pass " << Pass;
  return 0;
}

// From its move on, a pass's picture shows P1 where it moved.
bool ShowsMove(const TPassStep &S) {
  return S.Kind == TPassStepKind::Move || S.Kind == TPassStepKind::Recompute;
}

// Where an end is marked: at itself in the picture, else 6 pixels in from the border.
TPoint Mark(const TPoint &P) {
  if (P.X >= 0 && P.X < Width && P.Y >= 0 && P.Y < Height) return P;
  return {std::clamp(P.X, 6, Width - 7), std::clamp(P.Y, 6, Height - 7)};
}

// A marker's centre pixel is black, the pixels beside it in its fill.
void ExpectMarker(const TBitmap &B, const TPoint &P, uint32_t Fill, const char *What) {
  const TPoint M = Mark(P);
  EXPECT_EQ(B.Pixel(M.X, M.Y), Black) << What << " " << P;
  for (const int DX : {-1, 1, -2, 2}) {
    if (M.X + DX < 0 || M.X + DX >= Width) continue;
    EXPECT_EQ(B.Pixel(M.X + DX, M.Y), Fill) << What << " " << P << " at " << DX;
  }
  EXPECT_EQ(B.Pixel(std::min(M.X + 3, Width - 1), M.Y), Black) << What << " ring " << P;
}

TEST(PassPicture, MarksP1BeforeAndAfterEachMove) {
  const TSegment Cases[] = {{{200, 150}, {20, 400}},  {{27, 349}, {154, 362}},
                            {{300, 200}, {600, 200}}, {{518, 8}, {524, 261}},
                            {{0, 1000}, {100, 0}},    {{0, 200}, {568, 210}}};
  for (const TSegment &S : Cases) {
    const TPassSteps Steps = StepsOf(S);
    for (size_t I = 0; I < Steps.List.size(); ++I) {
      if (!ShowsMove(Steps.List[I])) continue;
      const TClipPass &F = *Steps.PassOf(Steps.List[I]);
      SCOPED_TRACE(::testing::Message()
                   << S << " pass " << Steps.List[I].Pass + 1 << " step " << I);
      const TBitmap B = StepPicture(Steps, I);
      ExpectMarker(B, F.Moved, Fuchsia, "moved P1");
      const TPoint Before = Mark(F.P1), After = Mark(F.Moved);
      if (std::abs(Before.X - After.X) > 6 || std::abs(Before.Y - After.Y) > 6)
        ExpectMarker(B, F.P1, White, "P1 before");
    }
    // Before a pass's move (the codes, the test, an exchange) and at the verdict nothing is
    // marked as moved.
    for (size_t I = 0; I < Steps.List.size(); ++I) {
      if (ShowsMove(Steps.List[I])) continue;
      const TBitmap B = StepPicture(Steps, I);
      EXPECT_EQ(std::count(B.Bits(), B.Bits() + Width * Height, Fuchsia), 0) << S << " " << I;
    }
  }
}

// An end beyond the border: its mark 6 pixels in, and a black line from it to the border
// toward the end.
TEST(PassPicture, EndsOutsideThePicturePointFromTheBorder) {
  const TPassSteps Down = StepsOf({{0, 1000}, {100, 0}});
  ASSERT_EQ(Down.Passes.size(), 3u);
  ASSERT_EQ(Down.Passes[0].Moved, (TPoint{50, 500}));
  const TBitmap B = StepPicture(Down, MoveStep(Down, 1));
  for (int Y = 398; Y < Height; ++Y) {
    EXPECT_EQ(B.Pixel(6, Y), Black) << "toward (0, 1000), row " << Y;
    EXPECT_EQ(B.Pixel(50, Y), Black) << "toward (50, 500), row " << Y;
  }
  const TPassSteps Right = StepsOf({{300, 200}, {600, 200}});
  const TBitmap R = StepPicture(Right, MoveStep(Right, 1));
  for (int X = 566; X < Width; ++X) EXPECT_EQ(R.Pixel(X, 200), Black) << X;
}

// The edge line of each pass runs across the whole picture, one pixel wide, on its line;
// other steps have none.
TEST(PassPicture, EdgeLineAcrossThePicture) {
  for (const TSegment &S : PictureCases()) {
    const TPassSteps Steps = StepsOf(S);
    for (size_t I = 0; I < Steps.List.size(); ++I) {
      const TPassStep &Step = Steps.List[I];
      SCOPED_TRACE(::testing::Message() << S << " step " << I);
      const TBitmap B = StepPicture(Steps, I);
      const TClipPass *P = Steps.PassOf(Step);
      const bool Vertical = P && FixesX(P->Edge);
      const int32_t E = P ? EdgeValue(P->Edge, Steps.Rect) : 0;
      int OnLine = 0, OffLine = 0;
      for (int Y = 0; Y < Height; ++Y) {
        for (int X = 0; X < Width; ++X) {
          if (B.Pixel(X, Y) != EdgeGreen) continue;
          const bool On = ShowsMove(Step) && (Vertical ? X == E : Y == E);
          ++(On ? OnLine : OffLine);
        }
      }
      EXPECT_EQ(OffLine, 0);
      if (ShowsMove(Step)) {
        EXPECT_GT(OnLine, (Vertical ? Height : Width) * 7 / 10);
        // Both ends of the line, clear of the ends' marks here.
        if (Vertical && S == TSegment{{200, 150}, {20, 400}}) {
          EXPECT_EQ(B.Pixel(E, 0), EdgeGreen);
          EXPECT_EQ(B.Pixel(E, 200), EdgeGreen);
        }
      }
    }
  }
}

// The corner miss: pass 1 meets x = 50 at y = 351 + 45 / 127, below the bottom edge, and
// truncation picks (50, 351), inside; the exchange's pass 1 meets it at 358 + 1 / 3 and
// truncation picks 359, the pixel below the nearer one.
TEST(PassPicture, MagnifierShowsTheCrossingAndTheTruncatedPixel) {
  struct Case {
    TSegment Source;
    int Pass;
    TPoint Chosen;
    TPoint Crossing; // in lens pixels: (value - first) * 10 rounded down, plus 5
    TPoint OnEdge;   // a lens pixel of the edge's line, through the cells' centres
  } Cases[] = {
      {{{27, 349}, {154, 362}}, 1, {50, 351}, {75, 78}, {75, 20}},
      {{{27, 349}, {154, 362}}, 2, {50, 351}, {75, 75}, {20, 75}},
      {{{200, 150}, {20, 400}}, 1, {50, 359}, {75, 68}, {75, 20}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(::testing::Message() << C.Source << " pass " << C.Pass);
    const TPassSteps Steps = StepsOf(C.Source);
    const size_t Step = MoveStep(Steps, C.Pass);
    ASSERT_EQ(MagnifierCentre(Steps, Step), C.Chosen);
    const TBitmap L = Lens(Steps, Step);
    // The crossing's disc: black centre, white beside it, black ring.
    EXPECT_EQ(L.Pixel(C.Crossing.X, C.Crossing.Y), Black);
    EXPECT_EQ(L.Pixel(C.Crossing.X - 1, C.Crossing.Y), White);
    EXPECT_EQ(L.Pixel(C.Crossing.X + 1, C.Crossing.Y), White);
    EXPECT_EQ(L.Pixel(C.Crossing.X + 2, C.Crossing.Y), Black);
    // The chosen pixel's cell, lens columns and rows 70 .. 79, framed two pixels wide.
    for (const auto &[X, Y] : {std::pair{70, 70}, {79, 70}, {70, 79}, {71, 74}, {78, 72}, {72, 71}})
      EXPECT_EQ(L.Pixel(X, Y), Fuchsia) << X << "," << Y;
    EXPECT_EQ(L.Pixel(C.OnEdge.X, C.OnEdge.Y), EdgeGreen);
  }
  // Pass 1 of the corner miss: the frame's row 350 and the cream above it, the white row 351
  // outside the drawn frame, and the grid on each cell's last column.
  const TPassSteps Miss = StepsOf({{27, 349}, {154, 362}});
  const TBitmap L = Lens(Miss, MoveStep(Miss, 1));
  EXPECT_EQ(L.Pixel(123, 63), Black);                   // picture pixel (55, 350)
  EXPECT_EQ(L.Pixel(123, 53), Cream);                   // (55, 349)
  EXPECT_EQ(L.Pixel(143, 73), White);                   // (57, 351)
  EXPECT_EQ(L.Pixel(9, 33), ColorToPixel(clBtnShadow)); // the grid
  // Beyond the picture's border the cells are the button face.
  const TPassSteps Far = StepsOf({{0, 1000}, {100, 0}});
  const TBitmap Off = Lens(Far, MoveStep(Far, 1));
  EXPECT_EQ(Off.Pixel(3, 3), ColorToPixel(clBtnFace));
}

// Far ends anywhere in the int32 range and odd rectangles draw, cut at the borders.
TEST(PassPicture, DrawsAnyTrace) {
  std::vector<TClipCase> Cases = RandomClipCases(400);
  const std::vector<TClipCase> Extremes = ExtremeClipCases();
  for (size_t I = 0; I < Extremes.size(); I += 97) Cases.push_back(Extremes[I]);
  for (const TClipCase &C : Cases) {
    const TPassSteps Steps = PassSteps(TraceClipSegment(C.Source, C.Rect));
    for (size_t I = 0; I < Steps.List.size(); ++I) {
      const TBitmap B = StepPicture(Steps, I);
      const TBitmap L = Lens(Steps, I);
      if (!ShowsMove(Steps.List[I])) continue;
      const TPoint M = Mark(Steps.PassOf(Steps.List[I])->Moved);
      EXPECT_EQ(B.Pixel(M.X, M.Y), Black) << C.Source << " " << C.Rect << " step " << I;
      EXPECT_EQ(L.Pixel(70, 70), Fuchsia) << C.Source << " " << C.Rect << " step " << I;
    }
  }
}

} // namespace
