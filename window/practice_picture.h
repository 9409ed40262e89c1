// The practice's picture: the pass view's step picture of the reference's trace, at the
// question being asked, drawn with what has been answered and without what the question asks.
#pragma once

#include "platform/canvas.h"
#include "trace/pass_steps.h"
#include "trace/practice_questions.h"

#include <cstddef>
#include <vector>

// At Questions[At] (At == Questions.size(): the segment done), on a canvas the size of the
// form's picture, as DrawStepMarked draws the pass view's steps:
// - the codes: the segment with its ends labelled "P1" and "P2", no codes;
// - the first test: the same with the codes;
// - a pass's exchange: the ends as the pass finds them, with their codes;
// - its edge: the pass's ends after any exchange, with their codes;
// - P1's new place: the same with the edge's line;
// - its new code: the pass's move, P1 after it labelled "P1" alone;
// - the verdict: the last pass's recomputed code (with no pass: the first test);
// - done: the verdict, the blue line by the form's own rule when visible.
void DrawPracticeStep(TCanvas &Canvas, const TPassSteps &Steps,
                      const std::vector<TPracticeQuestion> &Questions, size_t At);
