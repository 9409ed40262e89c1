// Marking a file of answers against a set, in its order, the way the class's answer files are
// marked too: a missing segment counts wrong and is named, an answer to a segment not in the set
// is named, bare answers are taken in the set's order, and a line that is no answer is marked
// wrong with its reason while the check goes on.
#pragma once

#include "cliptrace/marks.h"
#include "trace/exam.h"

#include <optional>
#include <string>
#include <vector>

class TByteSource;
class TOutput;

// The report to Out, text or JSON; Marks for the class's table. A failed read gives its message
// (and no report).
std::optional<std::string> CheckAnswersOfSet(TByteSource &Source,
                                             const std::vector<TExamSegment> &Set, bool Json,
                                             TOutput &Out, TStudentMarks &Marks);
