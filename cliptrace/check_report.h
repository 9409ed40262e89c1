// Marking a student's answers against ClipSegment: scoring them, naming the known faults behind
// each wrong one, and the report in text or JSON.
#pragma once

#include "cliptrace/answer_line.h"
#include "cliptrace/json_out.h"
#include "geometry/types.h"
#include "trace/clip_variants.h"

#include <string>
#include <vector>

struct TWrongAnswer {
  long Line; // of the input, or of the program's output
  TSegment Segment;
  TAnswer Expected, Got;
  std::vector<std::string> Faults;
  int Pass; // the reference's pass from which its figures lead away from Got; 0: before any
};

// The reference's pass from which its figures no longer lead to Got (Got is wrong).
int FirstPassLeadingElsewhere(const TSegment &Source, const TRect &R, const TAnswer &Got);

class TCheckReport {
public:
  explicit TCheckReport(const TRect &R) : FRect(R) {}
  void Add(long Line, const TSubmitted &Got);
  // With --run every segment of the set counts, answered or not.
  void CountAll(long Segments) { FChecked = Segments; }
  long Checked() const { return FChecked; }
  long Right() const { return FRight; }
  const std::vector<TWrongAnswer> &Wrong() const { return FWrong; }
  // The score line, then each wrong answer with the reference's trace.
  std::string Text() const;
  // {"checked":N,"right":M,"wrong":[...]}, to which more may be added.
  TJson Json() const;

private:
  TRect FRect;
  long FChecked = 0, FRight = 0;
  std::vector<TWrongAnswer> FWrong;
};
