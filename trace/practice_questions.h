// The questions of one segment in the method's order, each with the reference's answer (the
// window's own ClipSegment, recorded by TraceClipSegment), the faults that give a student's
// figure at it, and the lines of cliptrace's trace that rule it.
#pragma once

#include "trace/clip_trace.h"
#include "trace/clip_variants.h"
#include "trace/practice_answer.h"

#include <optional>
#include <string>
#include <vector>

struct TPracticeQuestion {
  TQuestionKind Kind = TQuestionKind::Codes;
  int Pass = 0; // the pass asked about, from 1; 0 for the codes, the test and the verdict
  TPracticeAnswer Right;
};

// The codes, the first test, four questions a pass, and the verdict.
std::vector<TPracticeQuestion> PracticeQuestions(const TClipTrace &T);

// What a clipper with Rules gives at Q, from where the reference stands when Q is asked (the
// student has been shown the reference's figures before it), or nullopt where it would not be
// asked at all (its codes decided the segment already). At the verdict: its whole run, as
// cliptrace --check runs it.
std::optional<TPracticeAnswer> VariantAnswerAt(const TClipTrace &T, const TPracticeQuestion &Q,
                                               const TClipRules &Rules);

// The names of the known faults, in KnownFaults' order, one of whose variants gives Got at Q.
// At the verdict they are exactly the faults cliptrace --check names for that answer.
std::vector<std::string> FaultsAt(const TClipTrace &T, const TPracticeQuestion &Q,
                                  const TPracticeAnswer &Got);

// The question in the user's language, with its figures.
std::string QuestionText(const TClipTrace &T, const TPracticeQuestion &Q);

// The lines of the rule with the figures that give Q's answer: cliptrace's own lines for it
// (without their indent), and for the first test the bit operations it is made of.
std::vector<std::string> RuleLines(const TClipTrace &T, const TPracticeQuestion &Q);
