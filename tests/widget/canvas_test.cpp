// The canvas's pixel rules, one small picture per case: '.' untouched (white), 'P' pen,
// 'b' brush. Then cut-off at the border against an uncut reference, far-out coordinates,
// text, system colours and the reported boxes.
#include "geometry/wide_int.h"
#include "platform/canvas.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t PenPixel = 0xFFFF0000, BrushPixel = 0xFFFFFBF0, WhitePixel = 0xFFFFFFFF;

std::vector<std::string> Render(const TBitmap &B) {
  std::vector<std::string> Rows;
  for (int Y = 0; Y < B.Height(); ++Y) {
    std::string Row;
    for (int X = 0; X < B.Width(); ++X) {
      const uint32_t P = B.Pixel(X, Y);
      Row += P == PenPixel ? 'P' : P == BrushPixel ? 'b' : P == WhitePixel ? '.' : '?';
    }
    Rows.push_back(Row);
  }
  return Rows;
}

struct Case {
  const char *Name;
  std::function<void(TCanvas &)> Draw;
  std::vector<std::string> Want;
};

TEST(Canvas, PixelRules) {
  const Case Cases[] = {
      {"FillRect stops one short of Right and Bottom, no outline",
       [](TCanvas &C) {
         C.FillRect({2, 1, 5, 3});
       },
       {"........", "..bbb...", "..bbb...", "........", "........", "........"}},
      {"FillRect with Right < Left fills nothing",
       [](TCanvas &C) {
         C.FillRect({5, 1, 2, 3});
       },
       {"........", "........", "........", "........", "........", "........"}},
      {"Rectangle: outline on Left, Right - 1, Top, Bottom - 1, brush inside",
       [](TCanvas &C) {
         C.Rectangle({1, 1, 6, 5});
       },
       {"........", ".PPPPP..", ".PbbbP..", ".PbbbP..", ".PPPPP..", "........"}},
      {"Rectangle with swapped corners is the same rectangle",
       [](TCanvas &C) {
         C.Rectangle({6, 5, 1, 1});
       },
       {"........", ".PPPPP..", ".PbbbP..", ".PbbbP..", ".PPPPP..", "........"}},
      {"LineTo leaves out its last pixel",
       [](TCanvas &C) { C.MoveTo(1, 1), C.LineTo(6, 1); },
       {"........", ".PPPPP..", "........", "........", "........", "........"}},
      {"a diagonal, last pixel left out",
       [](TCanvas &C) { C.MoveTo(1, 1), C.LineTo(5, 5); },
       {"........", ".P......", "..P.....", "...P....", "....P...", "........"}},
      {"a shallow line: ties stay on the start's side",
       [](TCanvas &C) { C.MoveTo(0, 0), C.LineTo(4, 2), C.LineTo(7, 5); },
       {"PP......", "..PP....", "....P...", ".....P..", "......P.", "........"}},
      {"a steep line going up and left",
       [](TCanvas &C) { C.MoveTo(3, 5), C.LineTo(1, 0); },
       {"........", ".P......", "..P.....", "..P.....", "...P....", "...P...."}},
      {"a line to the current position draws nothing",
       [](TCanvas &C) { C.MoveTo(3, 3), C.LineTo(3, 3); },
       {"........", "........", "........", "........", "........", "........"}},
      {"dotted: pen on even steps, brush in the gaps",
       [](TCanvas &C) { C.Pen.Style = psDot, C.MoveTo(0, 2), C.LineTo(8, 2); },
       {"........", "........", "PbPbPbPb", "........", "........", "........"}},
      {"dotted from the right keeps its phase at the start",
       [](TCanvas &C) { C.Pen.Style = psDot, C.MoveTo(7, 2), C.LineTo(0, 2); },
       {"........", "........", ".PbPbPbP", "........", "........", "........"}},
      {"Ellipse in a 4 x 4 box: the marker, a cream centre inside a pen ring",
       [](TCanvas &C) { C.Ellipse(1, 1, 5, 5); },
       {"........", "..PP....", ".PbbP...", ".PbbP...", "..PP....", "........"}},
      {"Ellipse in a 6 x 5 box, never outside it",
       [](TCanvas &C) { C.Ellipse(1, 0, 7, 5); },
       {"..PPPP..", ".PbbbbP.", ".PbbbbP.", ".PbbbbP.", "..PPPP..", "........"}},
      {"dotted Ellipse: pen where X + Y is even, brush elsewhere on the ring",
       [](TCanvas &C) { C.Pen.Style = psDot, C.Ellipse(1, 1, 5, 5); },
       {"........", "..bP....", ".bbbP...", ".Pbbb...", "..Pb....", "........"}},
      {"shapes cut off at the border",
       [](TCanvas &C) {
         C.Ellipse(-2, -2, 2, 2), C.Rectangle({5, 3, 12, 9}), C.MoveTo(-3, 5), C.LineTo(3, 5);
       },
       {"bP......", "P.......", "........", ".....PPP", ".....Pbb", "PPP..Pbb"}},
  };
  for (const Case &C : Cases) {
    TBitmap Bitmap(8, 6);
    TCanvas Canvas(Bitmap);
    Canvas.Pen.Color = static_cast<TColor>(0x0000FF);
    Canvas.Brush.Color = clCream;
    C.Draw(Canvas);
    EXPECT_EQ(Render(Bitmap), C.Want) << C.Name;
  }
}

// Cutting at the border changes no pixel: a small bitmap showing a window of a line or an
// ellipse must hold exactly what a bitmap large enough for all of it holds there.
TEST(Canvas, CutOffMatchesTheUncutShape) {
  std::mt19937 Rng(42);
  const auto In = [&](int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(Rng); };
  constexpr int Offset = 400, Big = 760, W = 37, H = 23;
  TBitmap Large(Big, Big);
  TCanvas CL(Large);
  for (int I = 0; I < 2000; ++I) {
    const int X0 = In(-300, 330), Y0 = In(-300, 320), X1 = In(-300, 330), Y1 = In(-300, 320);
    const bool Dotted = I % 2, Ellipse = I % 3 == 0;
    TBitmap Small(W, H);
    TCanvas CS(Small);
    CL.Brush.Color = clWhite;
    CL.FillRect(CL.ClipRect());
    for (TCanvas *C : {&CS, &CL}) {
      C->Pen.Color = clRed, C->Pen.Style = Dotted ? psDot : psSolid, C->Brush.Color = clCream;
    }
    if (Ellipse) {
      CS.Ellipse(X0, Y0, X1, Y1);
      CL.Ellipse(X0 + Offset, Y0 + Offset, X1 + Offset, Y1 + Offset);
    } else {
      CS.MoveTo(X0, Y0), CS.LineTo(X1, Y1);
      CL.MoveTo(X0 + Offset, Y0 + Offset), CL.LineTo(X1 + Offset, Y1 + Offset);
    }
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < W; ++X) {
        // Dotted ellipses follow the parity of X + Y, which the even Offset keeps.
        ASSERT_EQ(Small.Pixel(X, Y), Large.Pixel(X + Offset, Y + Offset))
            << (Ellipse ? "ellipse " : "line ") << X0 << "," << Y0 << " " << X1 << "," << Y1
            << " at " << X << "," << Y;
      }
  }
}

// An ellipse's pixels are those whose centres lie inside it, on either side of the box size
// (2^15) past which its rows are found with 128-bit products: every box up to 40 x 40 whole,
// and windows of boxes just below, at and above the limit, against the inside rule itself.
TEST(Canvas, EllipsePixelsAreThoseInsideAtEverySize) {
  const auto Inside = [](Int128 W, Int128 H, Int128 Column, Int128 Row) {
    const Int128 X = 2 * Column + 1 - W, Y = 2 * Row + 1 - H;
    return X * X * H * H + Y * Y * W * W <= W * W * H * H;
  };
  const auto Check = [&](int W, int H, int Left, int Top, TBitmap &Bitmap) {
    TCanvas Canvas(Bitmap);
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect(Canvas.ClipRect());
    Canvas.Brush.Color = clCream;
    Canvas.Ellipse(Left, Top, Left + W, Top + H);
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
      for (int X = 0; X < Bitmap.Width(); ++X) {
        const bool InBox = X >= Left && X < Left + W && Y >= Top && Y < Top + H;
        ASSERT_EQ(Bitmap.Pixel(X, Y) != 0xFFFFFFFFu, InBox && Inside(W, H, X - Left, Y - Top))
            << W << " x " << H << " at " << X << "," << Y;
      }
  };
  TBitmap Small(42, 42);
  for (int W = 1; W <= 40; ++W)
    for (int H = 1; H <= 40; ++H) Check(W, H, 1, 1, Small);
  TBitmap Window(24, 24);
  for (int W : {32767, 32768, 32769})
    for (int H : {3, 32767, 32768, 32769}) {
      Check(W, H, -W / 2 + 12, -H / 2 + 12, Window); // the middle, across the widest rows
      Check(W, H, -W / 2 + 12, 4, Window);           // the top edge, where the rows narrow
    }
}

// Coordinates anywhere in the int32 range: only the pixels inside are visited, so these come
// back at once, and they set exactly the pixels the line's own slope puts inside.
TEST(Canvas, FarOutCoordinatesAreCutNotWalked) {
  TBitmap Bitmap(8, 12);
  TCanvas Canvas(Bitmap);
  Canvas.Pen.Color = static_cast<TColor>(0x0000FF);
  Canvas.Brush.Color = clCream;
  Canvas.MoveTo(5, 5);
  Canvas.LineTo(-1000000000, 1000000000); // slope just under -1: one pixel down per step left
  for (int I = 0; I <= 5; ++I) EXPECT_EQ(Bitmap.Pixel(5 - I, 5 + I), PenPixel) << I;
  EXPECT_EQ(Canvas.PenPos(), (TPoint{-1000000000, 1000000000}));
  Canvas.MoveTo(INT32_MIN, INT32_MIN);
  Canvas.LineTo(INT32_MAX, INT32_MAX); // the main diagonal, through every (k, k) inside
  for (int K = 0; K < 8; ++K) EXPECT_EQ(Bitmap.Pixel(K, K), PenPixel) << K;
  Canvas.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX); // the middle of a huge disc
  Canvas.Rectangle({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
  Canvas.FillRect({INT32_MIN, 10, INT32_MAX, INT32_MAX});
  Canvas.TextOut(INT32_MAX - 3, INT32_MIN, "far");
  for (int X = 0; X < 8; ++X) EXPECT_EQ(Bitmap.Pixel(X, 11), BrushPixel);
  EXPECT_EQ(Bitmap.Pixel(3, 3), BrushPixel);
}

// A line reports its change as thin boxes along it: every pixel it changed, found by comparing
// the whole bitmap before and after, lies in one of them, no box is much over LineChangeArea
// pixels, and the long diagonal's boxes cover a small part of its bounding box, which is most
// of the picture.
TEST(Canvas, LineChangesAreThinBoxesAlongTheLine) {
  struct Line {
    const char *Name;
    TPoint From, To;
    bool Dotted;
  };
  const Line Lines[] = {
      {"the picture's long diagonal", {0, 0}, {568, 400}, false},
      {"the same diagonal dotted, drawn back", {568, 400}, {0, 0}, true},
      {"a diagonal of no whole number of runs", {3, 5}, {500, 390}, true},
      {"a steep line", {10, 400}, {60, 0}, false},
      {"a shallow line", {0, 200}, {568, 181}, true},
      {"from far outside, across the picture", {-100000, -70000}, {100000, 70500}, false},
  };
  for (const Line &L : Lines) {
    TBitmap Bitmap(569, 401);
    TCanvas Canvas(Bitmap);
    Canvas.Pen.Color = clRed, Canvas.Pen.Style = L.Dotted ? psDot : psSolid;
    Canvas.Brush.Color = clCream;
    const std::vector<uint32_t> Before(Bitmap.Bits(), Bitmap.Bits() + 569 * 401);
    std::vector<TRect> Boxes;
    Canvas.OnChange = [&](const TRect &R) { Boxes.push_back(R); };
    Canvas.MoveTo(L.From.X, L.From.Y);
    Canvas.LineTo(L.To.X, L.To.Y);
    long Changed = 0, Area = 0;
    TRect Bounds{0, 0, 0, 0};
    for (const TRect &B : Boxes) {
      EXPECT_TRUE(B.Left >= 0 && B.Top >= 0 && B.Right <= 569 && B.Bottom <= 401) << L.Name;
      Area += long{B.Right - B.Left} * (B.Bottom - B.Top);
    }
    for (int Y = 0; Y < 401; ++Y)
      for (int X = 0; X < 569; ++X) {
        if (Bitmap.Pixel(X, Y) == Before[static_cast<size_t>(Y) * 569 + X]) continue;
        ++Changed;
        Bounds = Union(Bounds, {X, Y, X + 1, Y + 1});
        const bool Reported = std::any_of(Boxes.begin(), Boxes.end(), [&](const TRect &B) {
          return X >= B.Left && X < B.Right && Y >= B.Top && Y < B.Bottom;
        });
        ASSERT_TRUE(Reported) << L.Name << ": (" << X << ", " << Y << ") changed outside the boxes";
      }
    EXPECT_GT(Changed, 200) << L.Name;
    for (const TRect &B : Boxes)
      EXPECT_LE(long{B.Right - B.Left} * (B.Bottom - B.Top), 2 * TCanvas::LineChangeArea) << L.Name;
    if (&L == &Lines[0]) {
      EXPECT_EQ(Bounds, (TRect{0, 0, 568, 400}));
      EXPECT_LT(Area * 5, long{568} * 400) << "a fifth of the bounding box is plenty";
    }
  }
}

TEST(Canvas, TextSitsInItsCellOnTheBrush) {
  TBitmap Bitmap(140, 30);
  TCanvas Canvas(Bitmap);
  Canvas.Brush.Color = clCream;
  const std::string Label = "Видимая область";
  const int Width = Canvas.TextWidth(Label), Height = Canvas.TextHeight(Label);
  EXPECT_EQ(Height, 13); // an 11-pixel font: the layout's 13-pixel text line
  EXPECT_GT(Width, 90);
  EXPECT_LT(Width, 112);
  Canvas.TextOut(10, 5, Label);
  int Ink = 0;
  for (int Y = 0; Y < 30; ++Y)
    for (int X = 0; X < 140; ++X) {
      const bool InCell = X >= 10 && X < 10 + Width && Y >= 5 && Y < 5 + Height;
      const uint32_t P = Bitmap.Pixel(X, Y);
      if (!InCell) {
        ASSERT_EQ(P, WhitePixel) << X << "," << Y;
      }
      Ink += InCell && qGray(P) < 100;
    }
  EXPECT_GT(Ink, 60);
}

TEST(Canvas, SystemColoursAreResolvedWhenDrawnAndBoxesReported) {
  const QPalette Saved = QApplication::palette();
  TBitmap Bitmap(10, 10);
  TCanvas Canvas(Bitmap);
  std::vector<TRect> Boxes;
  Canvas.OnChange = [&](const TRect &R) { Boxes.push_back(R); };
  Canvas.Pen.Color = clBtnShadow;
  QPalette P = Saved;
  P.setColor(QPalette::Dark, QColor(10, 20, 30));
  QApplication::setPalette(P);
  Canvas.MoveTo(1, 8);
  Canvas.LineTo(7, 2);
  EXPECT_EQ(Bitmap.Pixel(1, 8), 0xFF0A141Eu);
  P.setColor(QPalette::Dark, QColor(200, 100, 50));
  QApplication::setPalette(P);
  Canvas.MoveTo(0, 0);
  Canvas.LineTo(3, 0);
  EXPECT_EQ(Bitmap.Pixel(0, 0), 0xFFC86432u);
  QApplication::setPalette(Saved);
  Canvas.MoveTo(-5, -5);
  Canvas.LineTo(-1, -1); // wholly outside: nothing changed, nothing reported
  Canvas.Ellipse(4, 4, 9, 7);
  // The line's box ends before (7, 2), which it leaves out.
  const std::vector<TRect> Want{{1, 3, 7, 9}, {0, 0, 3, 1}, {4, 4, 9, 7}};
  EXPECT_EQ(Boxes, Want);
}

} // namespace
