#include "site/passes_panel.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/main_form.h"

#include <emscripten.h>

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

} // namespace

void WatchPasses(TForm1 &Form) {
  Form.Image1->OnMouseDown =
      [&Form, Handler = Form.Image1->OnMouseDown](TObject *Sender, TMouseButton Button,
                                                  TShiftState Shift, int X, int Y) {
        const TSegment Segment{LastPoint, {X, Y}};
        const TRect Area = Form.VisibleArea;
        Handler(Sender, Button, Shift, X, Y);
        clipdemo_site_show_passes(TraceText(TraceClipSegment(Segment, Area)).c_str());
      };
}
