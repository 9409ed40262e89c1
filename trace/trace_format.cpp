/*
 * Turns a recorded clipping trace into the text a student reads, one block per action of the
 * method. TraceBlocks walks the trace's starting codes, its first test, each pass and the outcome,
 * building each block from helpers for points, region codes in binary and by side, the move's rule
 * in symbols, and the move's figures with the exact quotient wherever integer division truncates.
 * TraceStepTexts and TraceText only strip the blocks to their texts and join them, so all three
 * give the same words. Words pass through Tr and Format, while symbols and figures stay the same
 * in every language.
 */
#include "trace/trace_format.h"

#include "trace/translation.h"

#include <string>
#include <vector>

const char *EdgeName(TEdge Edge) {
  switch (Edge) {
  case TEdge::Left:
    return "left";
  case TEdge::Top:
    return "top";
  case TEdge::Right:
    return "right";
  case TEdge::Bottom:
    return "bottom";
  }
  // Reached only by a value that matches none of the four enumerators, such as a cast integer.
  return "?";
}

namespace {

// Products of int32 differences reach 66 bits, beyond what std::to_string takes.
std::string Decimal(Int128 V) {
  // Digits are found from the low end and prepended. For a negative V, % and / truncate toward
  // zero, so each remainder lies in -9..0 and is negated digit by digit instead of negating V,
  // which keeps the most negative value in range. For example, -42 gives remainder -2 and writes
  // '2', V becomes -4 and writes '4', and the result is "-42".
  if (V == 0) return "0";
  const bool Negative = V < 0;
  std::string Digits;
  while (V != 0) {
    const int Digit = static_cast<int>(V % 10);
    Digits.insert(Digits.begin(), static_cast<char>('0' + (Negative ? -Digit : Digit)));
    V /= 10;
  }
  return Negative ? "-" + Digits : Digits;
}

// A figure inside a formula: negative ones in parentheses, so "+ (-9)" does not read "+ -9".
std::string Term(Int128 V) {
  return V < 0 ? "(" + Decimal(V) + ")" : Decimal(V);
}

// Product / Divisor in decimals, to show what the truncation drops: up to three digits, with
// "..." when more would follow.
std::string ExactQuotient(Int128 Product, Int128 Divisor) {
  // The sign is settled first and both operands are made positive, so the integer part and each
  // digit come from non-negative division. Divisor must be non-zero. For example, Product -7 and
  // Divisor 2 give "-3." with remainder 1, then 10 / 2 writes '5' with remainder 0, so the result
  // is "-3.5" with no dots.
  const bool Negative = (Product < 0) != (Divisor < 0);
  if (Product < 0) Product = -Product;
  if (Divisor < 0) Divisor = -Divisor;
  std::string Text = (Negative ? "-" : "") + Decimal(Product / Divisor) + ".";
  Int128 Rest = Product % Divisor;
  // At most three digits follow the point. 1 / 3 keeps remainder 1 after every digit, so it gives
  // "0.333...".
  for (int I = 0; I < 3 && Rest != 0; ++I) {
    Rest *= 10;
    Text += static_cast<char>('0' + static_cast<int>(Rest / Divisor));
    Rest %= Divisor;
  }
  return Rest != 0 ? Text + "..." : Text;
}

std::string FormulaText(const TClipPass &P) {
  const TMoveFigures &F = P.Figures;
  // The left and right edges fix x, so the formula solves for y; top and bottom fix y and solve
  // for x. Result is the moved point's other coordinate.
  const bool FixesX = P.Edge == TEdge::Left || P.Edge == TEdge::Right;
  const int32_t Result = FixesX ? P.Moved.Y : P.Moved.X;
  std::string Text = std::string(FixesX ? "y" : "x") + " = " + Decimal(P.From) + " + " +
                     Term(F.Delta) + " * " + Term(F.Offset) + " / " + Term(F.Divisor) + " = ";
  // When the division is exact, nothing is dropped and the line ends at the result. Otherwise it
  // adds the sum with F.Quotient and a note on the truncation. For example, Product 7 and Divisor
  // 2 add "(7 / 2 = 3.5 truncates toward zero to 3)".
  if (F.Product % F.Divisor == 0) return Text + Decimal(Result);
  return Text + Decimal(P.From) + " + " + Term(F.Quotient) + " = " + Decimal(Result) + "  " +
         Format(Tr("({0} / {1} = {2} truncates toward zero to {3})"),
                {Decimal(F.Product), Term(F.Divisor), ExactQuotient(F.Product, F.Divisor),
                 Decimal(F.Quotient)});
}

// "left, top": the sides a code names, in the order of its bits; And joins the last two with
// "and" rather than a comma.
std::string SidesText(TRegionCode Code, bool And = false) {
  const char *Names[4] = {Tr("left"), Tr("top"), Tr("right"), Tr("bottom")};
  std::string Text;
  const int Count = __builtin_popcount(Code);
  int Seen = 0;
  for (int I = 0; I < 4; ++I) {
    if ((Code & (1 << I)) == 0) continue;
    if (Seen == 0)
      Text = Names[I];
    else
      Text =
          Format(And && Seen == Count - 1 ? Tr("{0} and {1}") : Tr("{0}, {1}"), {Text, Names[I]});
    ++Seen;
  }
  return Text;
}

// Where P1 goes. Which of several edges comes first is where students go wrong; with more than
// one side in P1's code, the line says the order in full.
std::string MoveText(const TClipPass &P, const TRect &R) {
  // x & (x - 1) clears the lowest set bit, so the result is zero only when C1 has at most one bit.
  // That choice picks the short wording.
  const bool OneSide = (P.C1 & (P.C1 - 1)) == 0;
  const std::string Sides = SidesText(P.C1, true);
  switch (P.Edge) {
  case TEdge::Left:
    return OneSide ? Format(Tr("move P1 onto the left edge, x = {0}"), {std::to_string(R.Left)})
                   : Format(Tr("move P1 onto the left edge, x = {0}: of its sides {1}, left comes "
                               "first in the order left, top, right, bottom"),
                            {std::to_string(R.Left), Sides});
  case TEdge::Top:
    return OneSide ? Format(Tr("move P1 onto the top edge, y = {0}"), {std::to_string(R.Top)})
                   : Format(Tr("move P1 onto the top edge, y = {0}: of its sides {1}, top comes "
                               "first in the order left, top, right, bottom"),
                            {std::to_string(R.Top), Sides});
  case TEdge::Right:
    return OneSide ? Format(Tr("move P1 onto the right edge, x = {0}"), {std::to_string(R.Right)})
                   : Format(Tr("move P1 onto the right edge, x = {0}: of its sides {1}, right "
                               "comes first in the order left, top, right, bottom"),
                            {std::to_string(R.Right), Sides});
  case TEdge::Bottom:
    return OneSide
               ? Format(Tr("move P1 onto the bottom edge, y = {0}"), {std::to_string(R.Bottom)})
               : Format(Tr("move P1 onto the bottom edge, y = {0}: of its sides {1}, bottom comes "
                           "first in the order left, top, right, bottom"),
                        {std::to_string(R.Bottom), Sides});
  }
  return "";
}

std::string EndText(const char *Name, const TPoint &P, TRegionCode Code) {
  return Format(Tr("{0} {1} code {2}"), {Name, PointText(P), CodeText(Code)});
}

} // namespace

std::string PointText(const TPoint &P) {
  return "(" + std::to_string(P.X) + ", " + std::to_string(P.Y) + ")";
}

std::string CodeBinary(TRegionCode Code) {
  std::string Text;
  // Bit 8 is written first, so bottom is the leftmost digit. For example, left and top give
  // "0011".
  for (int Bit = 8; Bit >= 1; Bit /= 2) Text += (Code & Bit) ? '1' : '0';
  return Text;
}

std::string CodeText(TRegionCode Code) {
  return CodeBinary(Code) + ": " + (Code == 0 ? std::string(Tr("inside")) : SidesText(Code));
}

namespace {

// The move's rule in symbols, x1, y1 being P1 and x2, y2 being P2 as they stand at the pass:
// the same in every language, like the figures under it.
const char *RuleText(TEdge Edge) {
  switch (Edge) {
  case TEdge::Left:
    return "y = y1 + (y2 - y1) * (left - x1) / (x2 - x1)";
  case TEdge::Top:
    return "x = x1 + (x2 - x1) * (top - y1) / (y2 - y1)";
  case TEdge::Right:
    return "y = y1 + (y2 - y1) * (right - x1) / (x2 - x1)";
  case TEdge::Bottom:
    return "x = x1 + (x2 - x1) * (bottom - y1) / (y2 - y1)";
  }
  return "";
}

// The first test with its bit operations: the OR says whether both ends are inside; only when
// they are not does the AND say whether they lie beyond one same edge.
std::string TestText(TRegionCode C1, TRegionCode C2) {
  // For example, 0001 and 0100 give OR 0101, so not both inside, and AND 0000, so no side in
  // common.
  const auto Or = static_cast<TRegionCode>(C1 | C2), And = static_cast<TRegionCode>(C1 & C2);
  std::string Text = CodeBinary(C1) + " OR " + CodeBinary(C2) + " = " + CodeBinary(Or) + ": " +
                     (Or == 0 ? Tr("both inside") : Tr("not both inside")) + "\n";
  if (Or == 0) return Text;
  return Text + CodeBinary(C1) + " AND " + CodeBinary(C2) + " = " + CodeBinary(And) + ": " +
         (And == 0 ? Tr("no side in common") : Tr("a side in common")) + "\n";
}

} // namespace

// The blocks keep a fixed order: codes, test, then for each pass an optional exchange block, a
// move block and a recompute block, and the verdict last. C1 and C2 follow the codes as each pass
// leaves them, so the verdict can name the bits that the last codes share.
std::vector<TTraceBlock> TraceBlocks(const TClipTrace &T) {
  const TRect &R = T.Rect;
  std::vector<TTraceBlock> Blocks;
  const auto Add = [&Blocks](TTraceBlockKind Kind, int Pass, std::string Text) {
    Blocks.push_back({Kind, Pass, std::move(Text)});
  };
  Add(TTraceBlockKind::Codes, 0,
      Format(Tr("Segment {0} to {1}, rectangle left {2}, top {3}, right {4}, bottom {5}"),
             {PointText(T.Source.P1), PointText(T.Source.P2), std::to_string(R.Left),
              std::to_string(R.Top), std::to_string(R.Right), std::to_string(R.Bottom)}) +
          "\n" + EndText("P1", T.Source.P1, T.C1) + "\n" + EndText("P2", T.Source.P2, T.C2) + "\n");
  Add(TTraceBlockKind::Test, 0, TestText(T.C1, T.C2));
  TRegionCode C1 = T.C1, C2 = T.C2;
  int Number = 0;
  for (const TClipPass &P : T.Passes) {
    const std::string Pass = std::to_string(++Number);
    std::string Move;
    // With an exchange, the pass header is its own block and the move block opens at the move
    // line. Without one, "P1 is outside" opens the move block.
    if (P.Exchanged)
      Add(TTraceBlockKind::Exchange, Number,
          Format(Tr("Pass {0}: P1 is inside, so the ends are exchanged (and stay exchanged):"),
                 {Pass}) +
              "\n  " + EndText("P1", P.P1, P.C1) + "\n  " + EndText("P2", P.P2, P.C2) + "\n");
    else
      Move = Format(Tr("Pass {0}: P1 is outside"), {Pass}) + "\n";
    Move += "  " + MoveText(P, R) + "\n";
    Move += "  " + std::string(RuleText(P.Edge)) + "\n";
    Move += "  " + FormulaText(P) + "\n";
    Add(TTraceBlockKind::Move, Number, std::move(Move));
    Add(TTraceBlockKind::Recompute, Number, "  " + EndText("P1", P.Moved, P.MovedCode) + "\n");
    C1 = P.MovedCode;
    // The other end's code after the pass is taken from the pass record; the moved end's code is
    // MovedCode.
    C2 = P.C2;
  }
  std::string Text;
  const std::string Last = std::to_string(Number);
  // There are three verdicts: visible; rejected because the last codes share a bit; or neither,
  // when the passes ended first. Number 0 picks the wording for a segment settled with no pass.
  if (T.Visible) {
    Text += Format(Number == 0 ? Tr("Visible at once: both codes are 0000")
                               : Tr("Visible after pass {0}: both codes are 0000"),
                   {Last}) +
            "\n";
    Text +=
        Format(Tr("Clipped P1 {0}, P2 {1}"), {PointText(T.Clipped.P1), PointText(T.Clipped.P2)}) +
        "\n";
    // When both clipped ends are the same point, the text says that no pixel is drawn blue.
    if (T.Clipped.P1 == T.Clipped.P2)
      Text += std::string(Tr("Nothing is drawn blue: a line from a point to itself draws no "
                             "pixel")) +
              "\n";
  } else if ((C1 & C2) != 0) {
    const std::string Shared = CodeText(static_cast<TRegionCode>(C1 & C2));
    // Both patterns take Shared as {0} and the pass number as {1}, so one argument list serves
    // either wording.
    Text += Format(Number == 0 ? Tr("Not visible at once: the codes share {0}")
                               : Tr("Not visible after pass {1}: the codes share {0}"),
                   {Shared, Last}) +
            "\n";
  } else {
    Text += Format(Number == 0 ? Tr("Not visible at once: the passes ran out")
                               : Tr("Not visible after pass {0}: the passes ran out"),
                   {Last}) +
            "\n";
  }
  Add(TTraceBlockKind::Verdict, Number, std::move(Text));
  return Blocks;
}

std::vector<std::string> TraceStepTexts(const TClipTrace &T) {
  std::vector<std::string> Texts;
  // Each block's text is moved out of the temporary vector; the kind and pass number are dropped.
  for (TTraceBlock &B : TraceBlocks(T)) Texts.push_back(std::move(B.Text));
  return Texts;
}

std::string TraceText(const TClipTrace &T) {
  std::string Text;
  for (const std::string &Step : TraceStepTexts(T)) Text += Step;
  return Text;
}
