/*
 * Moves View to a screen position derived from the main form's frame. Both frames are sized as
 * client size plus frame allowance at the screen's scale, and View's layout offset from Main is
 * scaled the same way. PlaceBeside then picks the final point inside the screen area.
 */
#include "window/side_window.h"
#include "platform/form.h"
#include "platform/screen_place.h"

#include <cmath>

void PlaceFormBeside(TForm &View, const TForm &Main) {
  const TScreenArea Screen = Main.ScreenArea();
  const auto Framed = [&Screen](int Client, int Frame) {
    // Allowance is added before scaling, then rounded: client 400 plus frame 10 at Scale 1.5 gives
    // 615.
    return static_cast<int>(std::lround((Client + Frame) * Screen.Scale));
  };
  const TRect MainFrame{Main.ScreenLeft(), Main.ScreenTop(),
                        Main.ScreenLeft() + Framed(Main.ClientWidth(), 2 * FrameSide),
                        Main.ScreenTop() + Framed(Main.ClientHeight(), FrameTitle + FrameSide)};
  // The layout's offset from the main form is in 96-dpi pixels, like the forms' sizes.
  const auto Scaled = [&Screen](int V) { return static_cast<int>(std::lround(V * Screen.Scale)); };
  // Only the offset is scaled, anchored at Main's unscaled corner: 100 pixels right of Main at
  // Scale 1.25 becomes 125.
  const TPoint Wanted{Main.ScreenLeft() + Scaled(View.ScreenLeft() - Main.ScreenLeft()),
                      Main.ScreenTop() + Scaled(View.ScreenTop() - Main.ScreenTop())};
  const TPoint At =
      PlaceBeside(MainFrame, Framed(View.ClientWidth(), 2 * FrameSide),
                  Framed(View.ClientHeight(), FrameTitle + FrameSide), Wanted, Screen.Area);
  View.SetPosition(At.X, At.Y);
}
