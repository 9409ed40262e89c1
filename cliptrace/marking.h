// One student's answers marked as they come, and the report written from them: the score line,
// each wrong answer with the reference's trace, the lines that are no answer, the answers beyond
// the set and the segments left unanswered, as text for people or one JSON object for scripts.
// The wrong answers wait in a spool, not in memory, and of the other lines only the first
// MaxShown are kept: memory stays flat however long the input.
#pragma once

#include "cliptrace/answer_line.h"
#include "cliptrace/answer_matcher.h"
#include "cliptrace/marks.h"
#include "cliptrace/spool.h"
#include "trace/exam.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class TOutput;

class TMarking {
public:
  static constexpr size_t MaxShown = 20;

  // Set: the segments the answers are tied to; null for answers that stand alone, each giving
  // its own segment (--check FILE without a set).
  TMarking(const std::vector<TExamSegment> *Set, bool Json, TStudentMarks &Marks);

  // Line's answer Got, to segment Index of the set (ignored without a set); Alone: given by a
  // program run on that segment alone.
  void Answer(long Line, const TSubmitted &Got, size_t Index, bool Alone = false);
  // A line that is no answer (Problem says why), in the place of segment Index, or of none.
  void NotAnswer(long Line, const std::string &Problem, size_t Index);
  // A line that answers no segment of the set.
  void Extra(long Line, const std::string &Problem);

  // The report: first its head (the score and the wrong answers), then the caller's sections
  // through Section, then its end.
  void WriteHead(TOutput &Out);
  // The tied answers' own section: lines that are no answer, answers beyond the set, and the
  // segments that Matcher left unanswered.
  void WriteAnswerSection(TOutput &Out, const TAnswerMatcher &Matcher);
  void WriteEnd(TOutput &Out);

  bool Json() const { return FJson; }

private:
  const std::vector<TExamSegment> *FSet;
  bool FJson;
  TStudentMarks &FMarks;
  TSpool FWrong;
  bool FFirstWrong = true;
  struct TLine {
    long Line;
    std::string Problem;
    size_t Index;
  };
  std::vector<TLine> FNotAnswers, FExtra;
};

// "segment 3 of the set (200 150 20 400)", for the report's lines.
std::string SetSegmentText(size_t Index, const TSegment &S);
