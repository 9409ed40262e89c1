// A form placed beside another on a screen that may be too small for it: its layout fitted to
// a narrower client, and its size kept on the screen.
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layout_fit.h"
#include "platform/native.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A label's lines measured bold, as a marked line is shown.
std::vector<TFitControl> FitControls(const std::vector<TControl *> &Controls,
                                     const std::vector<TRect> &Bounds, const TFont &Font) {
  TFont Bold = Font;
  Bold.Style |= fsBold;
  std::vector<TFitControl> Fit;
  for (size_t I = 0; I < Controls.size(); ++I) {
    Fit.push_back({Bounds[I], false, {}});
    const auto *Label = dynamic_cast<const TLabel *>(Controls[I]);
    if (!Label) continue;
    Fit.back().Wraps = true;
    const std::string Text = Label->Caption();
    for (size_t From = 0; From <= Text.size();) {
      const size_t End = std::min(Text.find('\n', From), Text.size());
      Fit.back().LineWidths.push_back(NativeTextWidth(Bold, Text.substr(From, End - From)));
      From = End + 1;
    }
  }
  return Fit;
}

} // namespace

int TForm::ContentWidth() const {
  int Left = 0, Right = 0;
  for (size_t I = 0; I < FControls.size(); ++I) {
    Left = I ? std::min(Left, FControls[I]->Left()) : FControls[I]->Left();
    Right = std::max(Right, FControls[I]->Left() + FControls[I]->Width());
  }
  return Right + std::max(0, Left);
}

int TForm::ContentHeight() const {
  int Top = 0, Bottom = 0;
  for (size_t I = 0; I < FControls.size(); ++I) {
    Top = I ? std::min(Top, FControls[I]->Top()) : FControls[I]->Top();
    Bottom = std::max(Bottom, FControls[I]->Top() + FControls[I]->Height());
  }
  return Bottom + std::max(0, Top);
}

int TForm::NarrowestWidth(const TImage &Picture) const {
  const auto It = std::find(FControls.begin(), FControls.end(), &Picture);
  if (It == FControls.end()) return FLayoutWidth;
  return NarrowestFitWidth(FitControls(FControls, FLayoutBounds, Font),
                           static_cast<size_t>(It - FControls.begin()));
}

// From the layout's places every time, so that fitting again, or back to the layout's width,
// never compounds.
void TForm::FitToWidth(TImage &Picture, int Width) {
  const auto It = std::find(FControls.begin(), FControls.end(), &Picture);
  if (It == FControls.end()) return;
  const auto Index = static_cast<size_t>(It - FControls.begin());
  const std::vector<TFitted> Fitted =
      FitLayout(FitControls(FControls, FLayoutBounds, Font), Index, Width, NativeTextHeight(Font));
  const TRect &Was = FLayoutBounds[Index];
  Picture.SetPictureSize(Was.Right - Was.Left, Was.Bottom - Was.Top);
  for (TLabel *Label : FFitWrapped) Label->SetWordWrap(false);
  FFitWrapped.clear();
  for (size_t I = 0; I < FControls.size(); ++I) {
    const TRect &B = Fitted[I].Bounds;
    FControls[I]->SetBounds(B.Left, B.Top, B.Right - B.Left, B.Bottom - B.Top);
    auto *Label = dynamic_cast<TLabel *>(FControls[I]);
    if (Fitted[I].Wrapped && Label && !Label->WordWrap()) {
      Label->SetWordWrap(true);
      FFitWrapped.push_back(Label);
    }
  }
}

// Positions are the frames'; the frames' sizes are the client sizes with the allowance for the
// window manager's frame, at the screen's scale.
void TForm::PlaceBeside(const TForm &Main, TImage &Shrinkable) {
  const TScreenArea Screen = Main.ScreenArea();
  const auto Framed = [&Screen](int Client, int Frame) {
    return static_cast<int>(std::lround((Client + Frame) * Screen.Scale));
  };
  const auto Client = [&Screen](int Frame, int Allowance) {
    return static_cast<int>(std::floor(Frame / Screen.Scale)) - Allowance;
  };
  const int Sides = 2 * FrameSide, TitleAndBottom = FrameTitle + FrameSide;
  const TRect MainFrame{Main.ScreenLeft(), Main.ScreenTop(),
                        Main.ScreenLeft() + Framed(Main.ClientWidth(), Sides),
                        Main.ScreenTop() + Framed(Main.ClientHeight(), TitleAndBottom)};
  // The layout's offset from the main form is in 96-dpi pixels, like the forms' sizes.
  const auto Scaled = [&Screen](int V) { return static_cast<int>(std::lround(V * Screen.Scale)); };
  const TPoint Wanted{Main.ScreenLeft() + Scaled(FLayoutLeft - Main.ScreenLeft()),
                      Main.ScreenTop() + Scaled(FLayoutTop - Main.ScreenTop())};
  const int Bar = NativeScrollBarWidth(Native());
  const auto Place = [&](int Extra) {
    return ::PlaceBeside(MainFrame, Framed(FLayoutWidth + Extra, Sides),
                         Framed(FLayoutHeight, TitleAndBottom),
                         Framed(NarrowestWidth(Shrinkable) + Extra, Sides), Wanted, Screen.Area);
  };
  TWindowPlace At = Place(0);
  if (Client(At.Height, TitleAndBottom) < FLayoutHeight) At = Place(Bar);
  const int RoomWidth = Client(At.Width, Sides);
  const int RoomHeight = Client(Screen.Area.Bottom - At.At.Y, TitleAndBottom);
  FitToWidth(Shrinkable, std::min(FLayoutWidth, RoomWidth));
  if (ContentHeight() > RoomHeight && ContentWidth() + Bar > RoomWidth)
    FitToWidth(Shrinkable, RoomWidth - Bar);
  const int Scrolls = ContentHeight() > RoomHeight ? Bar : 0;
  SetClientSize(std::min(RoomWidth, ContentWidth() + Scrolls),
                std::min(RoomHeight, ContentHeight()));
  SetPosition(At.At.X, At.At.Y);
}
