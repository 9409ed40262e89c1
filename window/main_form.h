// The demonstration's one window: a picture of the visible area, where every press adds a
// point, and the buttons "Ok" and "Clear".
#pragma once

#include "geometry/clipping.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "window/segment_news.h"

#include <string>
#include <string_view>

class TForm1 : public TForm {
public:
  // Published: found by name when the stored layout (main_form.ui) is read.
  TImage *Image1 = nullptr;
  TButton *Button1 = nullptr;
  TButton *Button2 = nullptr;
  void FormCreate(TObject *Sender);
  void Image1MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Button1Click(TObject *Sender);
  void Button2Click(TObject *Sender);

  explicit TForm1(TComponent *Owner) : TForm(Owner) {}
  std::string ClassName() const override { return "TForm1"; }

  // The clipping rectangle: the picture shrunk by 50 pixels on every side. Not published.
  TRect VisibleArea;
  // Clips against R, which its caller passes as VisibleArea.
  bool ClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R);

  // Told of every segment Image1MouseDown handled, once it has drawn it and moved LastPoint
  // on: the one way for anything beside the form to follow its presses.
  TSegmentNews SegmentHandled;

protected:
  void Publish(TPublished &P) override;
  std::string_view StoredLayout() const override;
};

extern TForm1 *Form1; // NOLINT(bugprone-dynamic-static-initializers): constant-initialised
// The previous point entered: (0, 0) at start, kept by "Clear".
extern TPoint LastPoint; // NOLINT(bugprone-dynamic-static-initializers): constant-initialised
