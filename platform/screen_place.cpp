#include "platform/screen_place.h"

#include <algorithm>

namespace {

// The start of a span of Length inside [Low, High): at Want if it fits, else moved back to
// fit, but never before Low.
int Fit(int Want, int Length, int Low, int High) {
  return std::max(Low, std::min(Want, High - Length));
}

bool Overlap(const TRect &A, const TRect &B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

} // namespace

TPoint PlaceBeside(const TRect &Main, int Width, int Height, TPoint Wanted, const TRect &Screen) {
  const int Top = Fit(Wanted.Y, Height, Screen.Top, Screen.Bottom);
  const int Right = std::max(Screen.Left, Screen.Right - Width);
  if (Wanted.X >= Screen.Left && Wanted.X + Width <= Screen.Right) return {Wanted.X, Top};
  // The gap the layout leaves between the windows, kept wherever the window goes.
  const int Gap = std::max(0, Wanted.X - Main.Right);
  if (Main.Left - Gap - Width >= Screen.Left) return {Main.Left - Gap - Width, Top};
  if (Main.Bottom + Gap + Height <= Screen.Bottom) return {Right, Main.Bottom + Gap};
  if (Main.Top - Gap - Height >= Screen.Top) return {Right, Main.Top - Gap - Height};
  return {Right, Top};
}

TWindowPlace PlaceBeside(const TRect &Main, int Width, int Height, int MinWidth, TPoint Wanted,
                         const TRect &Screen) {
  const int W = std::min(Width, Screen.Right - Screen.Left);
  const int H = std::min(Height, Screen.Bottom - Screen.Top);
  const TPoint Full = PlaceBeside(Main, W, H, Wanted, Screen);
  if (!Overlap({Full.X, Full.Y, Full.X + W, Full.Y + H}, Main)) return {Full, W, H};
  const int Top = Fit(Wanted.Y, H, Screen.Top, Screen.Bottom);
  const int Gap = std::max(0, Wanted.X - Main.Right);
  const int RightRoom = std::min(W, Screen.Right - (Main.Right + Gap));
  if (RightRoom >= MinWidth) return {{Main.Right + Gap, Top}, RightRoom, H};
  const int LeftRoom = std::min(W, Main.Left - Gap - Screen.Left);
  if (LeftRoom >= MinWidth) return {{Main.Left - Gap - LeftRoom, Top}, LeftRoom, H};
  return {Full, W, H};
}
