#include "window/pass_picture.h"
#include "window/pass_drag.h"
#include "window/starting_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int MarkerInset = 6; // where an end outside the picture is marked, from the border

} // namespace

TPoint EndMarkedAt(const TPoint &P, int Width, int Height) {
  if (P.X >= 0 && P.X < Width && P.Y >= 0 && P.Y < Height) return P;
  return {std::clamp(P.X, MarkerInset, Width - 1 - MarkerInset),
          std::clamp(P.Y, MarkerInset, Height - 1 - MarkerInset)};
}

namespace {

void DrawEdgeLine(TCanvas &C, TEdge Edge, int32_t Value) {
  const TRect All = C.ClipRect();
  C.Pen.Style = psSolid;
  C.Pen.Color = clEdgeLine;
  if (FixesX(Edge)) {
    C.MoveTo(Value, All.Top);
    C.LineTo(Value, All.Bottom);
  } else {
    C.MoveTo(All.Left, Value);
    C.LineTo(All.Right, Value);
  }
}

// The nine regions the codes name: the area's edge lines carried on across the white of the
// picture, dotted, and each region's code in its middle, all in clRegions; inside, on cream.
void DrawRegions(TCanvas &C, const TRect &Area) {
  const TRect All = C.ClipRect();
  C.Pen.Style = psDot;
  C.Pen.Color = clRegions;
  C.Brush.Color = clWhite;
  for (const int32_t X : {Area.Left, Area.Right}) {
    C.MoveTo(X, All.Top);
    C.LineTo(X, Area.Top);
    C.MoveTo(X, Area.Bottom + 1);
    C.LineTo(X, All.Bottom);
  }
  for (const int32_t Y : {Area.Top, Area.Bottom}) {
    C.MoveTo(All.Left, Y);
    C.LineTo(Area.Left, Y);
    C.MoveTo(Area.Right + 1, Y);
    C.LineTo(All.Right, Y);
  }
  // Columns: left of Left, Left .. Right, right of Right; rows the same way from the top.
  const int64_t Xs[4] = {All.Left, Area.Left, int64_t{Area.Right} + 1, All.Right};
  const int64_t Ys[4] = {All.Top, Area.Top, int64_t{Area.Bottom} + 1, All.Bottom};
  const TColor Font = C.Font.Color;
  C.Font.Color = clRegions;
  for (int Row = 0; Row < 3; ++Row) {
    for (int Column = 0; Column < 3; ++Column) {
      const auto Code =
          static_cast<TRegionCode>((Column == 0 ? rcLeft : 0) | (Column == 2 ? rcRight : 0) |
                                   (Row == 0 ? rcTop : 0) | (Row == 2 ? rcBottom : 0));
      const std::string Text = CodeBits(Code);
      const int64_t Width = Xs[Column + 1] - Xs[Column], Height = Ys[Row + 1] - Ys[Row];
      if (Width < C.TextWidth(Text) + 2 || Height < C.TextHeight(Text) + 2) continue;
      C.Brush.Color = Code == 0 ? clCream : clWhite;
      C.TextOut(static_cast<int>(Xs[Column] + (Width - C.TextWidth(Text)) / 2),
                static_cast<int>(Ys[Row] + (Height - C.TextHeight(Text)) / 2), Text);
    }
  }
  C.Font.Color = Font;
}

// The moved end is drawn from the move on; its code is known from the step that recomputes it.
bool ShowsMove(const TPassStep &S) {
  return S.Kind == TPassStepKind::Move || S.Kind == TPassStepKind::Recompute;
}

// As the form draws a new point's segment: from the new point back to the previous one.
void DrawWholeSegment(TCanvas &C, const TSegment &S) {
  C.Pen.Style = psDot;
  C.Pen.Color = clRed;
  C.Brush.Color = clCream;
  C.MoveTo(S.P2.X, S.P2.Y);
  C.LineTo(S.P1.X, S.P1.Y);
}

// The form's rule for the visible part, nothing added.
void DrawBlueLine(TCanvas &C, const TSegment &Clipped) {
  C.Pen.Style = psSolid;
  C.Pen.Color = clBlue;
  C.MoveTo(Clipped.P1.X, Clipped.P1.Y);
  C.LineTo(Clipped.P2.X, Clipped.P2.Y);
}

// Where an end is marked: itself inside the picture, else the nearest point MarkerInset in.
TPoint MarkedAt(const TCanvas &C, const TPoint &P) {
  const TRect All = C.ClipRect(); // the whole picture: its left and top are 0
  return EndMarkedAt(P, All.Right, All.Bottom);
}

// From the mark toward an end beyond the border, up to and including the border's pixel: one
// longer than the inset, as the line leaves out its last pixel.
void DrawPointer(TCanvas &C, const TPoint &At, const TPoint &P) {
  const double DX = static_cast<double>(P.X) - At.X, DY = static_cast<double>(P.Y) - At.Y;
  const double Length = std::hypot(DX, DY) / (MarkerInset + 1);
  C.Pen.Style = psSolid;
  C.Pen.Color = clBlack;
  C.MoveTo(At.X, At.Y);
  C.LineTo(At.X + static_cast<int>(std::lround(DX / Length)),
           At.Y + static_cast<int>(std::lround(DY / Length)));
}

void DrawLabel(TCanvas &C, const TPoint &At, const std::string &Text, bool Below) {
  const TRect All = C.ClipRect();
  const int Width = C.TextWidth(Text), Height = C.TextHeight(Text);
  int X = At.X + 6;
  if (X + Width > All.Right) X = At.X - 6 - Width;
  const int Y = std::clamp(Below ? At.Y + 3 : At.Y - 3 - Height, All.Top, All.Bottom - Height);
  C.Brush.Color = clWhite;
  C.TextOut(X, Y, Text);
}

void DrawEnd(TCanvas &C, const TPoint &P, TColor Fill, const std::string &Label, bool Below) {
  const TPoint At = MarkedAt(C, P);
  if (!(At == P)) DrawPointer(C, At, P);
  C.Pen.Style = psSolid;
  C.Pen.Color = clBlack;
  C.Brush.Color = Fill;
  C.Ellipse(At.X - 3, At.Y - 3, At.X + 4, At.Y + 4);
  C.Brush.Color = clBlack;
  C.FillRect({At.X, At.Y, At.X + 1, At.Y + 1});
  DrawLabel(C, At, Label, Below);
}

void DrawEnds(TCanvas &C, const TPassSteps &Steps, const TPassStep &S,
              const TStepMarks &Marks = {}) {
  const auto Label = [&Marks](const char *End, TRegionCode Code) {
    return Marks.Codes ? std::string(End) + " " + CodeBits(Code) : std::string(End);
  };
  DrawEnd(C, S.P2, clWhite, Label("P2", S.C2), false);
  DrawEnd(C, S.P1, clWhite, Label("P1", S.C1), false);
  if (ShowsMove(S) && Marks.Moved) {
    const TClipPass &P = *Steps.PassOf(S);
    const std::string Code = S.Kind == TPassStepKind::Recompute ? " " + CodeBits(P.MovedCode) : "";
    DrawEnd(C, P.Moved, clMovedEnd, "P1" + Code, true);
  }
}

// Everything under the ends' markers, but the blue line, which comes last.
void DrawBackdrop(TCanvas &C, const TPassSteps &Steps, const TPassStep &S, bool Regions,
                  const TStepMarks &Marks = {}) {
  PaintStartingPicture(C, Steps.Rect);
  if (Regions) DrawRegions(C, Steps.Rect);
  if (ShowsMove(S) && Marks.EdgeLine) {
    const TEdge Edge = Steps.PassOf(S)->Edge;
    DrawEdgeLine(C, Edge, EdgeValue(Edge, Steps.Rect));
  }
  DrawWholeSegment(C, Steps.Source);
}

bool DrawsBlue(const TPassStep &S) {
  return S.Kind == TPassStepKind::Verdict && S.Visible;
}

// 0xFFRRGGBB back to $00BBGGRR.
TColor ColorOfPixel(uint32_t Pixel) {
  const uint32_t R = (Pixel >> 16) & 0xFF, G = (Pixel >> 8) & 0xFF, B = Pixel & 0xFF;
  return static_cast<TColor>(B << 16 | G << 8 | R);
}

TRect Cell(int I, int J) {
  return {I * MagnifierScale, J * MagnifierScale, (I + 1) * MagnifierScale,
          (J + 1) * MagnifierScale};
}

void DrawCells(TCanvas &Lens, const TBitmap &Scene, int64_t FirstX, int64_t FirstY) {
  for (int J = 0; J < MagnifierSpan; ++J) {
    for (int I = 0; I < MagnifierSpan; ++I) {
      const int64_t X = FirstX + I, Y = FirstY + J;
      const bool InScene = X >= 0 && X < Scene.Width() && Y >= 0 && Y < Scene.Height();
      Lens.Brush.Color =
          InScene ? ColorOfPixel(Scene.Pixel(static_cast<int>(X), static_cast<int>(Y))) : clBtnFace;
      Lens.FillRect(Cell(I, J));
    }
  }
}

void DrawGrid(TCanvas &Lens) {
  Lens.Brush.Color = clBtnShadow;
  for (int I = 1; I <= MagnifierSpan; ++I) {
    const int Last = I * MagnifierScale - 1;
    Lens.FillRect({Last, 0, Last + 1, MagnifierSize});
    Lens.FillRect({0, Last, MagnifierSize, Last + 1});
  }
}

void DrawLensEdgeLine(TCanvas &Lens, TEdge Edge, int32_t Value, int64_t FirstX, int64_t FirstY) {
  const bool Vertical = FixesX(Edge);
  const int64_t At = LensCoordinate(MakeFraction(Value, 1), Vertical ? FirstX : FirstY);
  if (At < 0 || At >= MagnifierSize) return;
  const int V = static_cast<int>(At);
  Lens.Brush.Color = clEdgeLine;
  Lens.FillRect(Vertical ? TRect{V, 0, V + 1, MagnifierSize} : TRect{0, V, MagnifierSize, V + 1});
}

// A lens coordinate of a whole picture coordinate, in double for the segment's line only.
double LensOf(int32_t V, int64_t First) {
  constexpr int Half = MagnifierScale / 2; // a pixel's centre, as LensCoordinate has it
  return (static_cast<double>(V) - static_cast<double>(First)) * MagnifierScale + Half;
}

// The segment P1 .. P2 cut to a little beyond the lens (its ends may lie millions of pixels
// away), then drawn as a canvas line.
void DrawLensSegment(TCanvas &Lens, const TClipPass &P, int64_t FirstX, int64_t FirstY) {
  const double X0 = LensOf(P.P1.X, FirstX), Y0 = LensOf(P.P1.Y, FirstY);
  const double DX = LensOf(P.P2.X, FirstX) - X0, DY = LensOf(P.P2.Y, FirstY) - Y0;
  const double Low = -MagnifierScale, High = MagnifierSize + MagnifierScale;
  double T0 = 0, T1 = 1;
  const double Ds[4] = {-DX, DX, -DY, DY};
  const double Room[4] = {X0 - Low, High - X0, Y0 - Low, High - Y0};
  for (int K = 0; K < 4; ++K) {
    if (Ds[K] == 0) {
      if (Room[K] < 0) return;
      continue;
    }
    const double T = Room[K] / Ds[K];
    if (Ds[K] < 0)
      T0 = std::max(T0, T);
    else
      T1 = std::min(T1, T);
  }
  if (T0 > T1) return;
  Lens.Pen.Style = psSolid;
  Lens.Pen.Color = clBlack;
  Lens.MoveTo(static_cast<int>(std::lround(X0 + T0 * DX)),
              static_cast<int>(std::lround(Y0 + T0 * DY)));
  Lens.LineTo(static_cast<int>(std::lround(X0 + T1 * DX)),
              static_cast<int>(std::lround(Y0 + T1 * DY)));
}

void DrawChosenPixel(TCanvas &Lens, int I, int J) {
  const TRect C = Cell(I, J);
  Lens.Brush.Color = clMovedEnd;
  Lens.FillRect({C.Left, C.Top, C.Right, C.Top + 2});
  Lens.FillRect({C.Left, C.Bottom - 2, C.Right, C.Bottom});
  Lens.FillRect({C.Left, C.Top, C.Left + 2, C.Bottom});
  Lens.FillRect({C.Right - 2, C.Top, C.Right, C.Bottom});
}

void DrawCrossing(TCanvas &Lens, const TExactPoint &Crossing, int64_t FirstX, int64_t FirstY) {
  const auto X = static_cast<int>(LensCoordinate(Crossing.X, FirstX));
  const auto Y = static_cast<int>(LensCoordinate(Crossing.Y, FirstY));
  Lens.Pen.Style = psSolid;
  Lens.Pen.Color = clBlack;
  Lens.Brush.Color = clWhite;
  Lens.Ellipse(X - 2, Y - 2, X + 3, Y + 3);
  Lens.Brush.Color = clBlack;
  Lens.FillRect({X, Y, X + 1, Y + 1});
}

} // namespace

void DrawStepScene(TCanvas &Canvas, const TPassSteps &Steps, size_t Index) {
  const TPassStep &S = Steps.List.at(Index);
  DrawBackdrop(Canvas, Steps, S, false);
  if (DrawsBlue(S)) DrawBlueLine(Canvas, S.Clipped);
}

void DrawPassStep(TCanvas &Canvas, const TPassSteps &Steps, size_t Index, bool Regions) {
  const TPassStep &S = Steps.List.at(Index);
  DrawBackdrop(Canvas, Steps, S, Regions);
  DrawEnds(Canvas, Steps, S);
  if (DrawsBlue(S)) DrawBlueLine(Canvas, S.Clipped);
}

void DrawStepMarked(TCanvas &Canvas, const TPassSteps &Steps, const TPassStep &S,
                    const TStepMarks &Marks) {
  DrawBackdrop(Canvas, Steps, S, false, Marks);
  DrawEnds(Canvas, Steps, S, Marks);
  if (DrawsBlue(S)) DrawBlueLine(Canvas, S.Clipped);
}

int MagnifiedPass(const TPassSteps &Steps, size_t Index) {
  const TPassStep &S = Steps.List.at(Index);
  if (ShowsMove(S)) return S.Pass;
  if (S.Kind == TPassStepKind::Verdict) return static_cast<int>(Steps.Passes.size()) - 1;
  return -1;
}

TPoint MagnifierCentre(const TPassSteps &Steps, size_t Index) {
  const int Pass = MagnifiedPass(Steps, Index);
  return Pass >= 0 ? Steps.Passes[static_cast<size_t>(Pass)].Moved : Steps.List.at(Index).P1;
}

int64_t LensCoordinate(const TFraction &V, int64_t First) {
  // Num is below 2^66 and First * Den below 2^64 in size: far inside 128 bits, scaled too.
  const Int128 Scaled = (V.Num - Int128{First} * V.Den) * MagnifierScale;
  Int128 Floor = Scaled / V.Den;
  if (Scaled % V.Den != 0 && Scaled < 0) --Floor; // Den > 0: round down, not toward zero
  return static_cast<int64_t>(Floor) + MagnifierScale / 2;
}

void DrawMagnifier(TCanvas &Lens, const TBitmap &Scene, const TPassSteps &Steps, size_t Index) {
  const TPoint Centre = MagnifierCentre(Steps, Index);
  const int64_t FirstX = int64_t{Centre.X} - MagnifierSpan / 2;
  const int64_t FirstY = int64_t{Centre.Y} - MagnifierSpan / 2;
  DrawCells(Lens, Scene, FirstX, FirstY);
  DrawGrid(Lens);
  const int Pass = MagnifiedPass(Steps, Index);
  if (Pass < 0) return;
  const TClipPass &P = Steps.Passes[static_cast<size_t>(Pass)];
  DrawLensEdgeLine(Lens, P.Edge, EdgeValue(P.Edge, Steps.Rect), FirstX, FirstY);
  DrawLensSegment(Lens, P, FirstX, FirstY);
  DrawChosenPixel(Lens, MagnifierSpan / 2, MagnifierSpan / 2);
  DrawCrossing(Lens, Steps.Crossings[static_cast<size_t>(Pass)], FirstX, FirstY);
}

void DrawGripFrame(TCanvas &C, const TPassCase &Marked, TGrip Grip) {
  if (Grip == TGrip::None) return;
  C.Pen.Style = psDot;
  C.Pen.Color = clBlack;
  const auto Box = [&C](int64_t L, int64_t T, int64_t R, int64_t B) {
    const auto In = [](int64_t V) {
      return static_cast<int>(std::clamp<int64_t>(V, -100000, 100000));
    };
    C.MoveTo(In(L), In(T));
    C.LineTo(In(R), In(T));
    C.LineTo(In(R), In(B));
    C.LineTo(In(L), In(B));
    C.LineTo(In(L), In(T));
  };
  const TRect &A = Marked.Area;
  const int64_t L = int64_t{A.Left} - 3, T = int64_t{A.Top} - 3;
  const int64_t R = int64_t{A.Right} + 3, B = int64_t{A.Bottom} + 3;
  switch (Grip) {
  case TGrip::P1:
  case TGrip::P2: {
    const TPoint P = Grip == TGrip::P1 ? Marked.Segment.P1 : Marked.Segment.P2;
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
