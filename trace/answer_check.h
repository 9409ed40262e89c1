// Checking a student's answers against ClipSegment: reading the answer lines, scoring them,
// naming the known faults behind each wrong one, and the report in text or JSON.
#pragma once

#include "geometry/types.h"
#include "trace/clip_variants.h"
#include "trace/point_lines.h" // ParseFigure, which the answers' figures are read with

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One answer line: "X1 Y1 X2 Y2 -> X1' Y1' X2' Y2'", "X1 Y1 X2 Y2 -> none", or a JSON object
// with "segment", "visible" and "clipped" as --json writes it. Blank and comment lines hold
// none.
struct TSubmitted {
  TSegment Segment;
  TAnswer Answer;
};
enum class TLineKind : uint8_t { Blank, Answer, Bad };
TLineKind ParseAnswerLine(std::string_view Line, TSubmitted &Got, std::string &Problem);

// "55 351 200 150", or "none".
std::string AnswerText(const TAnswer &A);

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
  // {"checked":N,"right":M,"wrong":[...]} without the closing brace, so that more can follow.
  std::string JsonOpen() const;

private:
  TRect FRect;
  long FChecked = 0, FRight = 0;
  std::vector<TWrongAnswer> FWrong;
};

// A JSON string with its quotes.
std::string JsonString(std::string_view Text);
