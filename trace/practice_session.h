// A practice session: the segments dealt one after another, the questions of each answered in
// order and checked at once against the reference, the score, and the verdicts as first
// answered, for cliptrace --check. Plain C++, no toolkit: the desktop's and the page's views
// show the same session.
#pragma once

#include "trace/clip_trace.h"
#include "trace/practice_deal.h"
#include "trace/practice_questions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TCheckResult : uint8_t {
  Right,
  Wrong,
  NotAnAnswer, // nothing of the question's form: said, and not counted as a try
  Shown,       // the answer asked for
};

struct TPracticeFeedback {
  TCheckResult Result = TCheckResult::NotAnAnswer;
  std::vector<std::string> Faults; // Wrong: the known faults that give exactly what was typed
  std::string Text;                // in the user's language, lines apart by '\n'
};

struct TFinishedSegment {
  TDealt Dealt;
  bool AllRight = false; // every answer right at the first try
  // The verdict as first answered; none when the answer was shown before any was typed.
  std::optional<TAnswer> FirstVerdict;
};

class TPracticeSession {
public:
  explicit TPracticeSession(uint64_t Seed, TPracticeLevel Level = TPracticeLevel::All);

  uint64_t Seed() const { return FSeed; }
  TPracticeLevel Level() const { return FDeal.Level(); }
  // From the current segment on, at Level: the current one stays, as far as it was answered,
  // if Level covers it; otherwise the next segment Level covers is dealt.
  void SetLevel(TPracticeLevel Level);

  const TDealt &Dealt() const { return FDealt; }
  const TClipTrace &Trace() const { return FTrace; }
  const std::vector<TPracticeQuestion> &Questions() const { return FQuestions; }
  // The question being asked, from 0; Questions().size() once the segment is done.
  size_t At() const { return FAt; }
  bool Done() const { return FAt >= FQuestions.size(); }
  // The question being asked, or the verdict once the segment is done.
  const TPracticeQuestion &Question() const { return FQuestions[Done() ? FAt - 1 : FAt]; }
  // The segment's place in the session, from 1.
  int Number() const { return FNumber; }

  TPracticeFeedback Answer(std::string_view Typed);
  TPracticeFeedback ShowAnswer();
  // Deals the next segment; one left unfinished counts for nothing.
  void Next();

  // Segments done, and those among them with every answer right at the first try.
  int Finished() const { return static_cast<int>(FRecord.size()); }
  int AllRight() const { return FAllRight; }
  // The current segment's questions answered right at the first try so far.
  int RightAtFirst() const { return FRightAtFirst; }
  const std::vector<TFinishedSegment> &Record() const { return FRecord; }

  // "3 of 4 segments ...": the score in the user's language.
  std::string ScoreText() const;
  // Each finished segment's verdict as first answered, one "X1 Y1 X2 Y2 -> answer" line as
  // cliptrace --check reads it, after a comment naming the session.
  std::string AnswersText() const;

private:
  void Deal(const TDealt &Dealt);
  void Advance();
  std::string DoneText() const;

  uint64_t FSeed;
  TPracticeDeal FDeal;
  TDealt FDealt;
  TClipTrace FTrace;
  std::vector<TPracticeQuestion> FQuestions;
  size_t FAt = 0;
  int FNumber = 0;
  int FTries = 0; // at the question being asked
  bool FAllRightSoFar = true;
  int FRightAtFirst = 0;
  std::optional<TAnswer> FFirstVerdict;
  int FAllRight = 0;
  std::vector<TFinishedSegment> FRecord;
};
