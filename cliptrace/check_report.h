// Marking a student's answers against ClipSegment: scoring them, naming the known faults behind
// each wrong one, and the report in text or JSON.
#pragma once

#include "cliptrace/answer_line.h"
#include "cliptrace/json_out.h"
#include "geometry/types.h"
#include "trace/clip_variants.h"

#include <optional>
#include <string>
#include <vector>

struct TWrongAnswer {
  long Line; // of the input, or of the program's output
  TSegment Segment;
  TAnswer Expected, Got;
  std::vector<std::string> Faults;
  int Pass; // the reference's pass from which its figures lead away from Got; 0: before any
  // Given by the program run again on this segment alone: Line is of that run's output.
  bool Alone = false;
};

// The reference's pass from which its figures no longer lead to Got (Got is wrong).
int FirstPassLeadingElsewhere(const TSegment &Source, const TRect &R, const TAnswer &Got);

// Got compared with the reference: nothing when right, else what the report says of it.
std::optional<TWrongAnswer> MarkAnswer(long Line, const TSubmitted &Got, const TRect &R);

// A wrong answer's block of the text report, after a blank line: the segment, the reference,
// the answer, the faults and the reference's trace.
std::string WrongAnswerText(const TWrongAnswer &W, const TRect &R);
// Its item in "wrong" of --check --json.
TJson WrongAnswerJson(const TWrongAnswer &W);

// Each fault of Names beside a sentence of what the clipper did, in the user's language, after
// a blank line; empty for no names. The names stay as scripts read them.
std::string FaultLegend(const std::vector<std::string> &Names);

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
