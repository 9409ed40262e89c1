// One segment's trace as one line of JSON, for a script: --json of every trace mode.
#pragma once

#include "trace/clip_trace.h"

#include <string>

// One JSON object on one line, without the newline; its fields are those of --help's "JSON of a
// segment" and of cliptrace.schema.json, in that order.
std::string TraceJson(const TClipTrace &Trace);
