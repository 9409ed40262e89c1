/*
 * Builds the single JSON line for one clipping trace. It writes the segment, the rectangle, the
 * starting codes, the verdict and the clipped ends, then one object per pass with its move
 * figures, and JsonText renders the result.
 */
#include "cliptrace/trace_json.h"

#include "cliptrace/json_out.h"
#include "trace/trace_format.h"

namespace {

// Each code is written twice, once as a number and once as CodeBinary's string, both for the
// segment and for every pass.
void PutCodes(TJson &Object, TRegionCode A, TRegionCode B) {
  Object["codes"] = TJson::array({A, B});
  Object["codes_binary"] = TJson::array({CodeBinary(A), CodeBinary(B)});
}

} // namespace

std::string TraceJson(const TClipTrace &T) {
  const TRect &R = T.Rect;
  TJson Json = TJson::object();
  Json["segment"] = SegmentJson(T.Source);
  Json["rect"] = TJson::array({R.Left, R.Top, R.Right, R.Bottom});
  PutCodes(Json, T.C1, T.C2);
  Json["visible"] = T.Visible;
  // Clipped is read only for a visible segment; for any other, the key holds null.
  Json["clipped"] = T.Visible ? SegmentJson(T.Clipped) : TJson(nullptr);
  TJson Passes = TJson::array();
  for (const TClipPass &P : T.Passes) {
    const TMoveFigures &F = P.Figures;
    TJson Pass = TJson::object();
    Pass["exchanged"] = P.Exchanged;
    PutCodes(Pass, P.C1, P.C2);
    Pass["edge"] = EdgeName(P.Edge);
    Pass["from"] = P.From;
    Pass["delta"] = F.Delta;
    Pass["offset"] = F.Offset;
    Pass["divisor"] = F.Divisor;
    Pass["product"] = F.Product; // up to 66 bits, written in full
    Pass["quotient"] = F.Quotient;
    Pass["moved"] = PointJson(P.Moved);
    Pass["code"] = P.MovedCode;
    Pass["code_binary"] = CodeBinary(P.MovedCode);
    Passes.push_back(std::move(Pass));
  }
  Json["passes"] = std::move(Passes);
  return JsonText(Json);
}
