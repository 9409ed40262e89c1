// The page's panel of passes: the segment between two entered points, traced against the
// window's visible area and worded exactly as cliptrace prints it.
#include "trace/clip_trace.h"
#include "trace/trace_format.h"

#include <emscripten.h>

#include <string>

// The text stays valid until the next call; the page copies it at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char *clipdemo_page_passes(int X1, int Y1, int X2, int Y2) {
  static std::string Text;
  Text = TraceText(TraceClipSegment({{X1, Y1}, {X2, Y2}}, WindowVisibleArea));
  return Text.c_str();
}
