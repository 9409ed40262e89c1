#include "site/passes_panel.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/main_form.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

namespace {

// clang-format off
EM_JS(void, clipdemo_site_show_passes, (const char *Text), {
  const panel = document.getElementById("passes");
  if (!panel) return;
  panel.textContent = UTF8ToString(Text);
  panel.hidden = false;
});
// clang-format on

// The segment of the last press, waiting for the next frame. A press only notes it, so the
// press returns as soon as the form's picture is drawn; the frame then traces and words the
// last segment once, however many presses came in between, so the panel is never more than a
// frame behind and never shows figures of a segment other than the last one.
struct TPendingPasses {
  TSegment Segment;
  TRect Area;
  bool Scheduled = false;
};

TPendingPasses &Pending() {
  static TPendingPasses Passes;
  return Passes;
}

EM_BOOL ShowPasses(double /*Time*/, void * /*UserData*/) {
  TPendingPasses &P = Pending();
  P.Scheduled = false;
  clipdemo_site_show_passes(TraceText(TraceClipSegment(P.Segment, P.Area)).c_str());
  return EM_FALSE; // once
}

} // namespace

void WatchPasses(TForm1 &Form) {
  Form.Image1->OnMouseDown =
      [&Form, Handler = Form.Image1->OnMouseDown](TObject *Sender, TMouseButton Button,
                                                  TShiftState Shift, int X, int Y) {
        const TSegment Segment{LastPoint, {X, Y}};
        const TRect Area = Form.VisibleArea;
        Handler(Sender, Button, Shift, X, Y);
        TPendingPasses &P = Pending();
        P.Segment = Segment;
        P.Area = Area;
        if (!P.Scheduled) {
          P.Scheduled = true;
          emscripten_request_animation_frame(ShowPasses, nullptr);
        }
      };
}
