#include "platform/raster.h"
#include "geometry/wide_int.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <utility>

namespace {

// Floor and ceiling division, Den > 0.
Int128 FloorDiv(Int128 Num, Int128 Den) {
  return Num >= 0 ? Num / Den : -((-Num + Den - 1) / Den);
}
Int128 CeilDiv(Int128 Num, Int128 Den) {
  return -FloorDiv(-Num, Den);
}

int32_t Clamp32(int64_t V) {
  return static_cast<int32_t>(std::clamp<int64_t>(V, INT32_MIN, INT32_MAX));
}

TDirtyBox Box(int64_t L, int64_t T, int64_t R, int64_t B) {
  return {Clamp32(L), Clamp32(T), Clamp32(R), Clamp32(B)};
}

// Cut a half-open box to the buffer; empty results are {0, 0, 0, 0}.
TDirtyBox CutToBuffer(const TFrameBuffer &Fb, int64_t L, int64_t T, int64_t R, int64_t B) {
  L = std::max<int64_t>(L, 0), T = std::max<int64_t>(T, 0);
  R = std::min<int64_t>(R, Fb.Width), B = std::min<int64_t>(B, Fb.Height);
  if (L >= R || T >= B) return {};
  return Box(L, T, R, B);
}

void Span(TFrameBuffer &Fb, int Y, int64_t X0, int64_t X1, uint32_t Color) { // X0 .. X1 - 1
  X0 = std::max<int64_t>(X0, 0), X1 = std::min<int64_t>(X1, Fb.Width);
  if (Y < 0 || Y >= Fb.Height || X0 >= X1) return;
  // wchar_t is a 32-bit word here, and the C library's wmemset is its fastest fill.
  static_assert(sizeof(wchar_t) == sizeof(uint32_t));
  std::wmemset(reinterpret_cast<wchar_t *>(Fb.Bits + Y * Fb.Stride + X0),
               static_cast<wchar_t>(Color), static_cast<size_t>(X1 - X0));
}

// Outline pixels X0 .. X1 - 1 of row Y, dotted by the parity of X + Y.
void StrokeSpan(TFrameBuffer &Fb, int Y, int64_t X0, int64_t X1, const TStroke &S) {
  if (!S.Dotted) return Span(Fb, Y, X0, X1, S.Pen);
  X0 = std::max<int64_t>(X0, 0), X1 = std::min<int64_t>(X1, Fb.Width);
  if (Y < 0 || Y >= Fb.Height) return;
  for (int64_t X = X0; X < X1; ++X)
    Fb.Set(static_cast<int>(X), Y, ((X + Y) & 1) == 0 ? S.Pen : S.Gap);
}

TRect Normalised(TRect R) {
  if (R.Left > R.Right) std::swap(R.Left, R.Right);
  if (R.Top > R.Bottom) std::swap(R.Top, R.Bottom);
  return R;
}

} // namespace

bool IsEmpty(const TDirtyBox &B) {
  return B.Left >= B.Right || B.Top >= B.Bottom;
}

TDirtyBox Union(const TDirtyBox &A, const TDirtyBox &B) {
  if (IsEmpty(A)) return B;
  if (IsEmpty(B)) return A;
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
          std::max(A.Bottom, B.Bottom)};
}

TDirtyBox FillBox(TFrameBuffer &Fb, const TRect &R, uint32_t Color) {
  const TDirtyBox Cut = CutToBuffer(Fb, R.Left, R.Top, R.Right, R.Bottom);
  for (int Y = Cut.Top; Y < Cut.Bottom; ++Y) Span(Fb, Y, Cut.Left, Cut.Right, Color);
  return Cut;
}

TDirtyBox FrameBox(TFrameBuffer &Fb, TRect R, const TStroke &Stroke, uint32_t Fill) {
  R = Normalised(R);
  const int64_t L = R.Left, T = R.Top, Rt = int64_t{R.Right} - 1, B = int64_t{R.Bottom} - 1;
  const TDirtyBox Cut = CutToBuffer(Fb, L, T, Rt + 1, B + 1);
  for (int Y = Cut.Top; Y < Cut.Bottom; ++Y) {
    if (Y == T || Y == B) {
      StrokeSpan(Fb, Y, L, Rt + 1, Stroke);
      continue;
    }
    StrokeSpan(Fb, Y, L, L + 1, Stroke);
    Span(Fb, Y, L + 1, Rt, Fill);
    if (Rt > L) StrokeSpan(Fb, Y, Rt, Rt + 1, Stroke);
  }
  return Cut;
}

namespace {

// Count pixels from Pixel on, a step Along each time and Across as well whenever the error
// term Rest (kept below zero) reaches zero. Separate loops for solid and dotted pens keep the
// solid one to a store and three additions a pixel.
template <bool Dotted>
void Walk(uint32_t *Pixel, int64_t Count, ptrdiff_t Along, ptrdiff_t Across, int64_t Rest,
          int64_t TwoA, int64_t TwoB, const TStroke &Stroke, unsigned Phase) {
  const uint32_t Colors[2] = {Stroke.Pen, Stroke.Gap};
  for (int64_t K = 0; K < Count; ++K) {
    if constexpr (Dotted) {
      *Pixel = Colors[Phase];
      Phase ^= 1;
    } else {
      *Pixel = Colors[0];
    }
    Pixel += Along;
    Rest += TwoA;
    if (Rest >= 0) Rest -= TwoB, Pixel += Across; // a branch: cheaper than the dependency chain
  }
}

// The part of the line from (X0, Y0) toward (X1, Y1), its end left out, that lies inside the
// buffer: steps First .. Last along the major axis (none when First > Last). At step I the
// minor offset is floor((2 I A + B - 1) / 2B), which is I * A / B rounded with ties kept
// toward the start.
struct TLineCut {
  bool XMajor = true;
  int64_t Major0 = 0, Minor0 = 0, MajorStep = 1, MinorStep = 1, A = 0, B = 0;
  Int128 First = 1, Last = 0;

  int64_t MinorAt(Int128 I) const {
    return static_cast<int64_t>(FloorDiv(Int128{2} * I * A + B - 1, Int128{2} * B));
  }
  // The pixel at step I whose minor offset is M.
  TPoint PixelOf(Int128 I, int64_t M) const {
    const int64_t Major = Major0 + MajorStep * static_cast<int64_t>(I),
                  Minor = Minor0 + MinorStep * M;
    return XMajor ? TPoint{static_cast<int32_t>(Major), static_cast<int32_t>(Minor)}
                  : TPoint{static_cast<int32_t>(Minor), static_cast<int32_t>(Major)};
  }
  TPoint PixelAt(Int128 I) const { return PixelOf(I, MinorAt(I)); }
};

TLineCut CutLine(const TFrameBuffer &Fb, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  TLineCut L;
  const int64_t DX = int64_t{X1} - X0, DY = int64_t{Y1} - Y0;
  if (DX == 0 && DY == 0) return L;
  L.XMajor = std::abs(DX) >= std::abs(DY);
  L.Major0 = L.XMajor ? X0 : Y0, L.Minor0 = L.XMajor ? Y0 : X0;
  const int64_t MajorDelta = L.XMajor ? DX : DY, MinorDelta = L.XMajor ? DY : DX;
  L.MajorStep = MajorDelta > 0 ? 1 : -1, L.MinorStep = MinorDelta >= 0 ? 1 : -1;
  L.B = std::abs(MajorDelta), L.A = std::abs(MinorDelta);
  const int64_t MajorSize = L.XMajor ? Fb.Width : Fb.Height,
                MinorSize = L.XMajor ? Fb.Height : Fb.Width;
  const int64_t A = L.A, B = L.B, Major0 = L.Major0, Minor0 = L.Minor0;

  // Steps that keep the major coordinate inside the buffer, and those before the end.
  Int128 First = 0, Last = B - 1;
  if (L.MajorStep > 0)
    First = std::max<Int128>(First, -Major0), Last = std::min<Int128>(Last, MajorSize - 1 - Major0);
  else
    First = std::max<Int128>(First, Major0 - (MajorSize - 1)),
    Last = std::min<Int128>(Last, Major0);
  // Steps whose minor offset M keeps the minor coordinate inside: M in [Low, High].
  const Int128 Low = L.MinorStep > 0 ? -Minor0 : Minor0 - (MinorSize - 1);
  const Int128 High = L.MinorStep > 0 ? MinorSize - 1 - Minor0 : Minor0;
  if (A == 0) {
    if (Low > 0 || High < 0) return L;
  } else {
    First = std::max(First, CeilDiv(Int128{2} * B * Low - B + 1, Int128{2} * A));
    Last = std::min(Last, FloorDiv(Int128{2} * B * (High + 1) - B, Int128{2} * A));
  }
  L.First = First, L.Last = Last;
  return L;
}

TDirtyBox BoxOf(TPoint P, TPoint Q) {
  return {std::min(P.X, Q.X), std::min(P.Y, Q.Y), std::max(P.X, Q.X) + 1, std::max(P.Y, Q.Y) + 1};
}

} // namespace

TDirtyBox DrawLine(TFrameBuffer &Fb, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1,
                   const TStroke &Stroke) {
  const TLineCut L = CutLine(Fb, X0, Y0, X1, Y1);
  if (L.First > L.Last) return {};
  const bool XMajor = L.XMajor;
  const int64_t A = L.A, B = L.B, MajorStep = L.MajorStep, MinorStep = L.MinorStep;
  const Int128 First = L.First, Last = L.Last;

  const Int128 Start = Int128{2} * First * A + B - 1;
  const auto Offset = static_cast<int64_t>(FloorDiv(Start, Int128{2} * B));
  int64_t Rest = static_cast<int64_t>(Start - Int128{Offset} * 2 * B) - 2 * B; // < 0
  const auto First64 = static_cast<int64_t>(First), Count = static_cast<int64_t>(Last - First) + 1;
  const TPoint From = L.PixelOf(First, Offset);
  // Walk by pointer: a major step moves one pixel along, a minor one a row or column across.
  const ptrdiff_t AlongStep = XMajor ? MajorStep : MajorStep * Fb.Stride;
  const ptrdiff_t AcrossStep = XMajor ? MinorStep * Fb.Stride : MinorStep;
  uint32_t *Pixel0 = Fb.Bits + From.Y * Fb.Stride + From.X;
  // Dotted: pen on even steps from the line's start, whatever step the cut begins at.
  const auto Phase = static_cast<unsigned>(First64 & 1);
  if (Stroke.Dotted)
    Walk<true>(Pixel0, Count, AlongStep, AcrossStep, Rest, 2 * A, 2 * B, Stroke, Phase);
  else
    Walk<false>(Pixel0, Count, AlongStep, AcrossStep, Rest, 2 * A, 2 * B, Stroke, Phase);
  return BoxOf(From, L.PixelAt(Last));
}

void LineChange(const TFrameBuffer &Fb, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1,
                int64_t BoxArea, const std::function<void(const TDirtyBox &)> &Report) {
  const TLineCut L = CutLine(Fb, X0, Y0, X1, Y1);
  if (L.First > L.Last) return;
  // A run of R pixels spans R along the major axis and about R * A / B + 1 across it.
  BoxArea = std::max<int64_t>(BoxArea, 1);
  const auto Run = static_cast<Int128>(
      L.A == 0 ? BoxArea
               : std::max<int64_t>(1, static_cast<int64_t>(std::sqrt(static_cast<double>(BoxArea) *
                                                                     static_cast<double>(L.B) /
                                                                     static_cast<double>(L.A)))));
  // The line's pixels move monotonically on both axes, so a run's box is that of its ends.
  for (Int128 S = L.First; S <= L.Last; S += Run)
    Report(BoxOf(L.PixelAt(S), L.PixelAt(std::min(S + Run - 1, L.Last))));
}

namespace {

// Half-open pixel span of one ellipse row, relative to the box's left column; empty if
// Begin >= End. Pixel K of a row has doubled centre offset 2K + 1 - W from the box's middle;
// it is inside when X^2 H^2 + Y^2 W^2 <= W^2 H^2 for its doubled offsets X and Y.
struct TRowSpan {
  int64_t Begin = 0, End = 0;
};

// The largest |X| of the parity of W - 1 inside the row at doubled offset Y, or -1, in
// integers of type Int, which hold W^2 H^2; the square root of Real is only the first guess,
// at most 2 above or below it, and the exact test decides.
template <class Int, class Real> int64_t RowHalfWidth(int64_t W, int64_t H, int64_t Y) {
  const Int Limit = Int{W} * W * (Int{H} * H - Int{Y} * Y);
  const auto Fits = [&](int64_t X) { return Int{X} * X * H * H <= Limit; };
  auto XMax = static_cast<int64_t>(std::sqrt(static_cast<Real>(Limit)) / H);
  XMax = std::min(XMax + 2, W + 1);
  while (XMax >= 0 && (((XMax ^ (W - 1)) & 1) != 0 || !Fits(XMax))) --XMax;
  return XMax;
}

TRowSpan EllipseRow(int64_t W, int64_t H, int64_t Row) {
  if (Row < 0 || Row >= H) return {};
  const int64_t Y = 2 * Row + 1 - H;
  int64_t XMax = 0; // the largest allowed |X|, of the parity of W - 1
  // A marker's box, and any box below 2^15 pixels a side, in 64 bits and double: on the page
  // 128-bit products and long double are done in software, many times slower.
  if (W < (int64_t{1} << 15) && H < (int64_t{1} << 15)) {
    XMax = RowHalfWidth<int64_t, double>(W, H, Y);
  } else if (W < (int64_t{1} << 30) && H < (int64_t{1} << 30)) {
    XMax = RowHalfWidth<Int128, long double>(W, H, Y);
  } else { // boxes past 2^30 pixels: the same test in long double
    const long double R =
        1.0L - (static_cast<long double>(Y) * Y) / (static_cast<long double>(H) * H);
    XMax = static_cast<int64_t>(std::floor(static_cast<long double>(W) * std::sqrt(R)));
    if (((XMax ^ (W - 1)) & 1) != 0) --XMax;
  }
  if (XMax < 0) return {};
  return {(W - 1 - XMax) / 2, (W - 1 + XMax) / 2 + 1};
}

} // namespace

TDirtyBox DrawEllipse(TFrameBuffer &Fb, TRect Box, const TStroke &Stroke, uint32_t Fill) {
  const TRect R = Normalised(Box);
  const int64_t W = int64_t{R.Right} - R.Left, H = int64_t{R.Bottom} - R.Top;
  const TDirtyBox Cut = CutToBuffer(Fb, R.Left, R.Top, R.Right, R.Bottom);
  if (W <= 0 || H <= 0 || IsEmpty(Cut)) return {};
  TDirtyBox Changed{};
  for (int Y = Cut.Top; Y < Cut.Bottom; ++Y) {
    const int64_t Row = int64_t{Y} - R.Top;
    const TRowSpan Here = EllipseRow(W, H, Row);
    if (Here.Begin >= Here.End) continue;
    const TRowSpan Above = EllipseRow(W, H, Row - 1), Below = EllipseRow(W, H, Row + 1);
    // Interior: not an end of this row, and inside the rows above and below.
    const int64_t InBegin = std::max({Here.Begin + 1, Above.Begin, Below.Begin});
    const int64_t InEnd = std::min({Here.End - 1, Above.End, Below.End});
    const int64_t L = R.Left;
    if (InBegin < InEnd) {
      StrokeSpan(Fb, Y, L + Here.Begin, L + InBegin, Stroke);
      Span(Fb, Y, L + InBegin, L + InEnd, Fill);
      StrokeSpan(Fb, Y, L + InEnd, L + Here.End, Stroke);
    } else {
      StrokeSpan(Fb, Y, L + Here.Begin, L + Here.End, Stroke);
    }
    Changed = Union(Changed, CutToBuffer(Fb, L + Here.Begin, Y, L + Here.End, int64_t{Y} + 1));
  }
  return Changed;
}
