// cliptrace's modes, each in a file of its own: the traces (one segment, --points, --segments),
// --exam, --check of an answer file, --check --run of a student's program, and --check --class
// of a whole class. Each writes to Out, which stops at its first failed write, and returns the
// bad input that stopped it.
#pragma once

#include "cliptrace/options.h"

#include <optional>

class TByteSource;
class TOutput;

// One segment, --points or --segments: one trace per segment, streamed.
std::optional<TBadInput> RunTraces(const TOptions &O, TByteSource &In, TOutput &Out);

// --exam: the set, with the comments in the user's language.
std::optional<TBadInput> RunExam(const TOptions &O, TOutput &Out);

// --check [FILE]: the answers of a file or standard input, alone or tied to a set (--seed,
// --count, --student). AllRight is cleared by a wrong one.
std::optional<TBadInput> RunCheckFile(const TOptions &O, TByteSource &In, TOutput &Out,
                                      bool &AllRight);

// --check --run: the set to the program, its answers checked line by line in order.
std::optional<TBadInput> RunCheckProgram(const TOptions &O, TOutput &Out, bool &AllRight);

// --check --class DIR [-- COMMAND]: every student of DIR, a table, a summary, a report each.
std::optional<TBadInput> RunClass(const TOptions &O, TOutput &Out, bool &AllRight);
