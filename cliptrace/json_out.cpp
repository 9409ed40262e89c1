/*
 * Builds points and segments as JSON arrays and writes JSON as one compact line of UTF-8.
 */
#include "cliptrace/json_out.h"

TJson PointJson(const TPoint &P) {
  return TJson::array({P.X, P.Y});
}

TJson SegmentJson(const TSegment &S) {
  return TJson::array({PointJson(S.P1), PointJson(S.P2)});
}

std::string JsonText(const TJson &Value) {
  return Value.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

std::string JsonKey(const char *Key) {
  return JsonText(TJson(Key)) + ":";
}
