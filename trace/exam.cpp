#include "trace/exam.h"

#include "geometry/clipping.h"
#include "trace/clip_trace.h"
#include "trace/translation.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

uint64_t TExamRandom::Next() {
  uint64_t Z = (FState += 0x9E3779B97F4A7C15ULL);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
  return Z ^ (Z >> 31);
}

int64_t TExamRandom::Between(int64_t Low, int64_t High) {
  const auto Span = static_cast<uint64_t>(High - Low) + 1;
  return Low + static_cast<int64_t>(Span == 0 ? Next() : Next() % Span);
}

namespace {

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

class TMaker {
public:
  TMaker(TExamRandom &Random, const TRect &R) : FRandom(Random), FR(R) {}

  int32_t In(int32_t Low, int32_t High) { return static_cast<int32_t>(FRandom.Between(Low, High)); }
  bool Coin() { return FRandom.Next() % 2 == 0; }
  // Strictly inside, off the edges, so that the kinds on an edge stay their own.
  TPoint Inside() { return {In(FR.Left + 1, FR.Right - 1), In(FR.Top + 1, FR.Bottom - 1)}; }
  // Beyond one edge only (0 left, 1 top, 2 right, 3 bottom), within 200 pixels.
  TPoint Beyond(int Edge) {
    const TPoint P = Inside();
    switch (Edge) {
    case 0:
      return {In(FR.Left - 200, FR.Left - 1), P.Y};
    case 1:
      return {P.X, In(FR.Top - 200, FR.Top - 1)};
    case 2:
      return {In(FR.Right + 1, FR.Right + 200), P.Y};
    default:
      return {P.X, In(FR.Bottom + 1, FR.Bottom + 200)};
    }
  }
  // Beyond two edges at a corner.
  TPoint BeyondCorner() {
    const int32_t X = Coin() ? In(FR.Left - 200, FR.Left - 1) : In(FR.Right + 1, FR.Right + 200);
    const int32_t Y = Coin() ? In(FR.Top - 200, FR.Top - 1) : In(FR.Bottom + 1, FR.Bottom + 200);
    return {X, Y};
  }
  // The caller draws B before A: the order in which a call's arguments are worked out is each
  // compiler's own, and a set must be the same whichever compiled it (the page's is not the
  // command line's), so the order the sets were first made in is written out.
  TSegment EitherWay(TPoint A, TPoint B) { return Coin() ? TSegment{A, B} : TSegment{B, A}; }

  TSegment Make(int Kind);

private:
  TSegment CornerMiss();
  TSegment NegativeQuotient();
  TSegment Extremes();
  TExamRandom &FRandom;
  TRect FR;
};

// Whether the exact segment misses the closed rectangle: the boxes are apart, or all four
// corners lie strictly on one side of the line.
bool MissesExactly(const TSegment &S, const TRect &R) {
  const auto [X1, X2] = std::minmax(S.P1.X, S.P2.X);
  const auto [Y1, Y2] = std::minmax(S.P1.Y, S.P2.Y);
  if (X2 < R.Left || X1 > R.Right || Y2 < R.Top || Y1 > R.Bottom) return true;
  const int64_t Dx = int64_t{S.P2.X} - S.P1.X, Dy = int64_t{S.P2.Y} - S.P1.Y;
  int Above = 0, Below = 0;
  for (const TPoint C : {TPoint{R.Left, R.Top}, TPoint{R.Right, R.Top}, TPoint{R.Left, R.Bottom},
                         TPoint{R.Right, R.Bottom}}) {
    const int64_t Cross = Dx * (int64_t{C.Y} - S.P1.Y) - Dy * (int64_t{C.X} - S.P1.X);
    Above += Cross > 0;
    Below += Cross < 0;
  }
  return Above == 4 || Below == 4;
}

// Passes outside a corner, yet the rounded moves put both ends on one pixel: visible, and
// nothing blue is drawn.
TSegment TMaker::CornerMiss() {
  for (int Try = 0; Try < 200000; ++Try) {
    const bool Right = Coin(), Bottom = Coin();
    const int32_t Cx = Right ? FR.Right : FR.Left, Cy = Bottom ? FR.Bottom : FR.Top;
    const int32_t Sx = Right ? 1 : -1, Sy = Bottom ? 1 : -1;
    // One end beside the corner, outside the side edge; the other beyond the top or bottom.
    const TPoint A{Cx + Sx * In(1, 60), Cy - Sy * In(0, 6)};
    const TPoint B{Cx - Sx * In(1, 200), Cy + Sy * In(1, 30)};
    const TSegment S = EitherWay(A, B);
    TSegment Clipped;
    if (ClipSegment(S, Clipped, FR) && Clipped.P1 == Clipped.P2 && MissesExactly(S, FR)) return S;
  }
  return {{FR.Left - 23, FR.Bottom - 2}, {FR.Left + 104, FR.Bottom + 11}}; // never reached
}

// A step whose exact quotient is negative and more than half a pixel from a whole one, so that
// truncation, rounding down and rounding to nearest all give different figures.
TSegment TMaker::NegativeQuotient() {
  for (int Try = 0; Try < 200000; ++Try) {
    const TPoint Out = Coin() ? Beyond(In(0, 3)) : BeyondCorner();
    const TSegment S = EitherWay(Inside(), Out);
    for (const TClipPass &P : TraceClipSegment(S, FR).Passes) {
      const TMoveFigures &F = P.Figures;
      const Int128 Rest = F.Product % F.Divisor;
      if ((F.Product < 0) != (F.Divisor < 0) && Rest != 0 &&
          2 * (Rest < 0 ? -Rest : Rest) > (F.Divisor < 0 ? -F.Divisor : F.Divisor))
        return S;
    }
  }
  return {{40, 60}, {60, 51}}; // never reached
}

// Through the area from a corner of the int32 range: products far beyond 32 bits on both axes.
TSegment TMaker::Extremes() {
  const TPoint Far{Coin() ? Min : Max, Coin() ? Min : Max};
  const TPoint Opposite{Far.X == Min ? Max : Min, Far.Y == Min ? Max : Min};
  return EitherWay(Far, In(0, 2) == 0 ? Opposite : Inside());
}

// In English for the tests and scripts; translated in the comment of the exercise line.
const char *const KindNames[] = {
    TrMark("inside"),
    TrMark("trivial reject: both ends left of the area"),
    TrMark("trivial reject: both ends above the area"),
    TrMark("trivial reject: both ends right of the area"),
    TrMark("trivial reject: both ends below the area"),
    TrMark("one end outside the left edge"),
    TrMark("one end outside the top edge"),
    TrMark("one end outside the right edge"),
    TrMark("one end outside the bottom edge"),
    TrMark("one end beyond a corner"),
    TrMark("both ends outside, crossing the area"),
    TrMark("corner miss: visible, but nothing blue is drawn"),
    TrMark("an end on column {0}, which is inside"), // the right column
    TrMark("an end on row {0}, which is inside"),    // the bottom row
    TrMark("the first end inside: the exchange is not undone"),
    TrMark("a negative quotient: truncation and floor differ"),
    TrMark("vertical"),
    TrMark("horizontal"),
    TrMark("a single point"),
    TrMark("int32 extremes"),
};

TSegment TMaker::Make(int Kind) {
  switch (Kind) {
  case 0:
    return {Inside(), Inside()};
  case 1:
  case 2:
  case 3:
  case 4:
    return {Beyond(Kind - 1), Beyond(Kind - 1)};
  case 5:
  case 6:
  case 7:
  case 8: {
    const TPoint Out = Beyond(Kind - 5);
    return EitherWay(Inside(), Out);
  }
  case 9: {
    const TPoint Out = BeyondCorner();
    return EitherWay(Inside(), Out);
  }
  case 10: {
    const bool Across = Coin();
    const TPoint Second = Beyond(Across ? 2 : 3);
    return EitherWay(Beyond(Across ? 0 : 1), Second);
  }
  case 11:
    return CornerMiss();
  case 12: {
    const TPoint Out = Beyond(2);
    return EitherWay({FR.Right, In(FR.Top, FR.Bottom)}, Out);
  }
  case 13: {
    const TPoint Out = Beyond(3);
    return EitherWay({In(FR.Left, FR.Right), FR.Bottom}, Out);
  }
  case 14:
    return {Inside(), Coin() ? BeyondCorner() : Beyond(In(0, 3))};
  case 15:
    return NegativeQuotient();
  case 16: {
    // Ends on one point would be a single point, not vertical: the second end is drawn again.
    const int32_t X = In(FR.Left, FR.Right), Y1 = In(FR.Top - 200, FR.Bottom + 200);
    int32_t Y2 = In(FR.Top - 200, FR.Bottom + 200);
    while (Y2 == Y1) Y2 = In(FR.Top - 200, FR.Bottom + 200);
    return {{X, Y1}, {X, Y2}};
  }
  case 17: {
    const int32_t Y = In(FR.Top, FR.Bottom), X1 = In(FR.Left - 200, FR.Right + 200);
    int32_t X2 = In(FR.Left - 200, FR.Right + 200);
    while (X2 == X1) X2 = In(FR.Left - 200, FR.Right + 200);
    return {{X1, Y}, {X2, Y}};
  }
  case 18: {
    const TPoint P = Coin() ? Inside() : Beyond(In(0, 3));
    return {P, P};
  }
  default:
    return Extremes();
  }
}

} // namespace

int ExamKindCount() {
  return static_cast<int>(std::size(KindNames));
}

std::vector<TExamSegment> MakeExamSegments(uint64_t Seed, int Count, const TRect &R) {
  TExamRandom Random(Seed);
  const int Kinds = ExamKindCount();
  // Every kind once, the rest drawn at random; shuffled, then cut to Count, so that a short
  // set holds as many kinds as it can.
  std::vector<int> Order;
  Order.reserve(static_cast<size_t>(std::max(Count, Kinds)));
  for (int I = 0; I < std::max(Count, Kinds); ++I)
    Order.push_back(I < Kinds ? I : static_cast<int>(Random.Between(0, Kinds - 1)));
  for (size_t I = Order.size(); I > 1; --I) {
    const auto J = static_cast<size_t>(Random.Between(0, static_cast<int64_t>(I) - 1));
    std::swap(Order[I - 1], Order[J]);
  }
  Order.resize(static_cast<size_t>(std::max(Count, 0)));
  TMaker Maker(Random, R);
  std::vector<TExamSegment> Set;
  Set.reserve(Order.size());
  for (const int Kind : Order) Set.push_back({Maker.Make(Kind), static_cast<uint8_t>(Kind)});
  return Set;
}

std::string ExamKindName(int Kind, const TRect &R, bool Translated) {
  const std::string Figure = std::to_string(Kind == 12 ? R.Right : R.Bottom);
  return Format(Translated ? Tr(KindNames[Kind]) : KindNames[Kind], {Figure});
}

std::vector<TExamItem> MakeExam(uint64_t Seed, int Count, const TRect &R) {
  std::vector<TExamItem> Items;
  for (const TExamSegment &S : MakeExamSegments(Seed, Count, R))
    Items.push_back({S.Segment, ExamKindName(S.Kind, R), ExamKindName(S.Kind, R, true)});
  return Items;
}

uint64_t StudentSeed(uint64_t Seed, std::string_view Name) {
  uint64_t Hash = 14695981039346656037ULL;
  const auto Mix = [&Hash](unsigned char Byte) {
    Hash ^= Byte;
    Hash *= 1099511628211ULL;
  };
  for (const char C : std::to_string(Seed)) Mix(static_cast<unsigned char>(C));
  Mix(0);
  for (const char C : Name) Mix(static_cast<unsigned char>(C));
  return Hash;
}

std::string ExamLine(const TExamItem &Item) {
  const TSegment &S = Item.Segment;
  std::string Line = std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " +
                     std::to_string(S.P2.X) + " " + std::to_string(S.P2.Y);
  if (Line.size() < 20) Line.resize(20, ' ');
  return Line + "  # " + Item.Comment;
}
