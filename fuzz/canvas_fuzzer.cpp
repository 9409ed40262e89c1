// Random sequences of canvas operations with coordinates over the whole int32 range, on a
// small bitmap. Each drawing operation is also run on a frame buffer with guard pixels all
// round it, which must stay untouched and whose inside must match the canvas; and no
// operation may take longer than a bound that has nothing to do with the coordinates.
#include "fuzz/fuzz_input.h"
#include "platform/canvas.h"

#include <QGuiApplication>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int W = 23, H = 17, Guard = 3;
constexpr uint32_t GuardPixel = 0x12345678;

double CpuSeconds() {
  timespec T{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

const TColor Colors[] = {clBlack, clWhite,   clRed,       clBlue,
                         clCream, clBtnFace, clBtnShadow, clWindowText};

} // namespace

// NOLINTNEXTLINE(readability-non-const-parameter): libFuzzer's own signature
extern "C" int LLVMFuzzerInitialize(int *Argc, char ***Argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication App(*Argc, *Argv); // fonts and palette for text and system colours
  // The toolkit builds its font database on the first text drawn; do it here, so that the
  // time bound below measures the canvas, not that one-off set-up.
  TBitmap Bitmap(4, 4);
  TCanvas(Bitmap).TextOut(0, 0, "Ok");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  TFuzzInput In(Data, Size);
  TBitmap Bitmap(W, H);
  TCanvas Canvas(Bitmap);
  constexpr int Stride = W + 2 * Guard;
  std::vector<uint32_t> Guarded(static_cast<size_t>(Stride) * (H + 2 * Guard), GuardPixel);
  TFrameBuffer Fb{Guarded.data() + Guard * Stride + Guard, W, H, Stride};
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X) Fb.Set(X, Y, Bitmap.Pixel(X, Y));
  TPoint Pos;

  for (int Step = 0; Step < 64 && !In.Empty(); ++Step) {
    const TStroke Stroke{ColorToPixel(Canvas.Pen.Color), Canvas.Pen.Style == psDot,
                         ColorToPixel(Canvas.Brush.Color)};
    const uint32_t Fill = ColorToPixel(Canvas.Brush.Color);
    const uint8_t Op = In.Take<uint8_t>() % 9;
    const TRect R{In.Coordinate(), In.Coordinate(), In.Coordinate(), In.Coordinate()};
    const double Start = CpuSeconds();
    switch (Op) {
    case 0:
      Canvas.Pen.Color = Colors[static_cast<uint32_t>(R.Left) % 8];
      break;
    case 1:
      Canvas.Pen.Style = R.Left & 1 ? psDot : psSolid;
      break;
    case 2:
      Canvas.Brush.Color = Colors[static_cast<uint32_t>(R.Left) % 8];
      break;
    case 3:
      Canvas.FillRect(R), FillBox(Fb, R, Fill);
      break;
    case 4:
      Canvas.Rectangle(R), FrameBox(Fb, R, Stroke, Fill);
      break;
    case 5:
      Canvas.Ellipse(R.Left, R.Top, R.Right, R.Bottom), DrawEllipse(Fb, R, Stroke, Fill);
      break;
    case 6:
      Canvas.MoveTo(R.Left, R.Top), Pos = {R.Left, R.Top};
      break;
    case 7:
      Canvas.LineTo(R.Left, R.Top), DrawLine(Fb, Pos.X, Pos.Y, R.Left, R.Top, Stroke);
      Pos = {R.Left, R.Top};
      break;
    default:
      Canvas.TextOut(R.Left, R.Top, R.Right & 1 ? "Видимая область" : "Ok");
      for (int Y = 0; Y < H; ++Y) // text is the toolkit's: carry it over
        for (int X = 0; X < W; ++X) Fb.Set(X, Y, Bitmap.Pixel(X, Y));
      break;
    }
    if (CpuSeconds() - Start > 0.25) std::abort(); // would grow with the coordinates
  }
  for (int Y = -Guard; Y < H + Guard; ++Y)
    for (int X = -Guard; X < W + Guard; ++X) {
      const bool Inside = X >= 0 && X < W && Y >= 0 && Y < H;
      const uint32_t P = Guarded[static_cast<size_t>(Y + Guard) * Stride + X + Guard];
      if (!Inside && P != GuardPixel) std::abort();        // written outside the bitmap
      if (Inside && P != Bitmap.Pixel(X, Y)) std::abort(); // canvas and rasterisers disagree
    }
  return 0;
}
