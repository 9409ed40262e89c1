#include "trace/trace_format.h"

#include <string>

namespace {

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
  return "?";
}

// Products of int32 differences reach 66 bits, beyond what std::to_string takes.
std::string Decimal(Int128 V) {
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
  const bool Negative = (Product < 0) != (Divisor < 0);
  if (Product < 0) Product = -Product;
  if (Divisor < 0) Divisor = -Divisor;
  std::string Text = (Negative ? "-" : "") + Decimal(Product / Divisor) + ".";
  Int128 Rest = Product % Divisor;
  for (int I = 0; I < 3 && Rest != 0; ++I) {
    Rest *= 10;
    Text += static_cast<char>('0' + static_cast<int>(Rest / Divisor));
    Rest %= Divisor;
  }
  return Rest != 0 ? Text + "..." : Text;
}

std::string FormulaText(const TClipPass &P) {
  const TStepFigures &F = P.Figures;
  const bool FixesX = P.Edge == TEdge::Left || P.Edge == TEdge::Right;
  const int32_t Result = FixesX ? P.Moved.Y : P.Moved.X;
  std::string Text = std::string(FixesX ? "y" : "x") + " = " + Decimal(P.From) + " + " +
                     Term(F.Delta) + " * " + Term(F.Offset) + " / " + Term(F.Divisor) + " = ";
  if (F.Product % F.Divisor == 0) return Text + Decimal(Result);
  return Text + Decimal(P.From) + " + " + Term(F.Quotient) + " = " + Decimal(Result) + "  (" +
         Decimal(F.Product) + " / " + Term(F.Divisor) + " = " +
         ExactQuotient(F.Product, F.Divisor) + " truncates toward zero to " + Decimal(F.Quotient) +
         ")";
}

std::string EdgeLineText(const TClipPass &P, const TRect &R) {
  switch (P.Edge) {
  case TEdge::Left:
    return "left edge, x = " + std::to_string(R.Left);
  case TEdge::Top:
    return "top edge, y = " + std::to_string(R.Top);
  case TEdge::Right:
    return "right edge, x = " + std::to_string(R.Right);
  case TEdge::Bottom:
    return "bottom edge, y = " + std::to_string(R.Bottom);
  }
  return "";
}

// "left, top": the sides a code names, in the order of its bits; Last joins the last two.
std::string SidesText(TRegionCode Code, const char *Last = ", ") {
  const char *Names[4] = {"left", "top", "right", "bottom"};
  std::string Text;
  const int Count = __builtin_popcount(Code);
  int Seen = 0;
  for (int I = 0; I < 4; ++I) {
    if ((Code & (1 << I)) == 0) continue;
    Text += Seen == 0 ? "" : (Seen == Count - 1 ? Last : ", ");
    Text += Names[I];
    ++Seen;
  }
  return Text;
}

std::string CodesJson(TRegionCode A, TRegionCode B) {
  return R"("codes":[)" + std::to_string(A) + "," + std::to_string(B) + R"(],"codes_binary":[")" +
         CodeBinary(A) + "\",\"" + CodeBinary(B) + "\"]";
}

std::string EndText(const char *Name, const TPoint &P, TRegionCode Code) {
  return std::string(Name) + " " + PointText(P) + " code " + CodeText(Code);
}

} // namespace

std::string PointText(const TPoint &P) {
  return "(" + std::to_string(P.X) + ", " + std::to_string(P.Y) + ")";
}

namespace {
std::string PointJson(const TPoint &P) {
  return "[" + std::to_string(P.X) + "," + std::to_string(P.Y) + "]";
}
} // namespace

std::string SegmentJson(const TSegment &S) {
  return "[" + PointJson(S.P1) + "," + PointJson(S.P2) + "]";
}

std::string CodeBinary(TRegionCode Code) {
  std::string Text;
  for (int Bit = 8; Bit >= 1; Bit /= 2) Text += (Code & Bit) ? '1' : '0';
  return Text;
}

std::string CodeText(TRegionCode Code) {
  return CodeBinary(Code) + ": " + (Code == 0 ? "inside" : SidesText(Code));
}

std::string TraceText(const TClipTrace &T) {
  const TRect &R = T.Rect;
  std::string Text = "Segment " + PointText(T.Source.P1) + " to " + PointText(T.Source.P2) +
                     ", rectangle left " + std::to_string(R.Left) + ", top " +
                     std::to_string(R.Top) + ", right " + std::to_string(R.Right) + ", bottom " +
                     std::to_string(R.Bottom) + "\n";
  Text += EndText("P1", T.Source.P1, T.C1) + "\n";
  Text += EndText("P2", T.Source.P2, T.C2) + "\n";
  TRegionCode C1 = T.C1, C2 = T.C2;
  int Number = 0;
  for (const TClipPass &P : T.Passes) {
    Text += "Pass " + std::to_string(++Number) + ":";
    if (P.Exchanged) {
      Text += " P1 is inside, so the ends are exchanged (and stay exchanged):\n";
      Text += "  " + EndText("P1", P.P1, P.C1) + "\n";
      Text += "  " + EndText("P2", P.P2, P.C2) + "\n";
    } else {
      Text += " P1 is outside\n";
    }
    const bool OneSide = (P.C1 & (P.C1 - 1)) == 0;
    Text += "  move P1 onto the " + EdgeLineText(P, R);
    // Which of several edges comes first is where students go wrong; say the order in full.
    Text += OneSide ? "\n"
                    : ": of its sides " + SidesText(P.C1, " and ") + ", " + EdgeName(P.Edge) +
                          " comes first in the order left, top, right, bottom\n";
    Text += "  " + FormulaText(P) + "\n";
    Text += "  " + EndText("P1", P.Moved, P.MovedCode) + "\n";
    C1 = P.MovedCode;
    C2 = P.C2;
  }
  const std::string After = Number == 0 ? " at once" : " after pass " + std::to_string(Number);
  if (T.Visible) {
    Text += "Visible" + After + ": both codes are 0000\n";
    Text += "Clipped P1 " + PointText(T.Clipped.P1) + ", P2 " + PointText(T.Clipped.P2) + "\n";
  } else if ((C1 & C2) != 0) {
    Text += "Not visible" + After + ": the codes share " +
            CodeText(static_cast<TRegionCode>(C1 & C2)) + "\n";
  } else {
    Text += "Not visible" + After + ": the passes ran out\n";
  }
  return Text;
}

std::string TraceJson(const TClipTrace &T) {
  const TRect &R = T.Rect;
  std::string Json = "{\"segment\":" + SegmentJson(T.Source) + ",\"rect\":[" +
                     std::to_string(R.Left) + "," + std::to_string(R.Top) + "," +
                     std::to_string(R.Right) + "," + std::to_string(R.Bottom) + "]";
  Json += "," + CodesJson(T.C1, T.C2);
  Json += std::string(",\"visible\":") + (T.Visible ? "true" : "false");
  Json += ",\"clipped\":" + (T.Visible ? SegmentJson(T.Clipped) : std::string("null"));
  Json += ",\"passes\":[";
  bool First = true;
  for (const TClipPass &P : T.Passes) {
    const TStepFigures &F = P.Figures;
    Json += First ? "" : ",";
    First = false;
    Json += std::string("{\"exchanged\":") + (P.Exchanged ? "true" : "false");
    Json += "," + CodesJson(P.C1, P.C2);
    Json += std::string(R"(,"edge":")") + EdgeName(P.Edge) + "\"";
    Json += ",\"from\":" + std::to_string(P.From);
    Json += ",\"delta\":" + std::to_string(F.Delta);
    Json += ",\"offset\":" + std::to_string(F.Offset);
    Json += ",\"divisor\":" + std::to_string(F.Divisor);
    Json += ",\"product\":" + Decimal(F.Product);
    Json += ",\"quotient\":" + std::to_string(F.Quotient);
    Json += ",\"moved\":" + PointJson(P.Moved);
    Json += ",\"code\":" + std::to_string(P.MovedCode);
    Json += R"(,"code_binary":")" + CodeBinary(P.MovedCode) + "\"}";
  }
  return Json + "]}";
}
