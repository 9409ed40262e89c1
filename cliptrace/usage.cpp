/*
 * Assembles the --help text from translated paragraphs joined by blank lines. The paragraphs give
 * the usage forms, what the tool does, the options in three groups, the input rules, the
 * region-code bits, and the JSON keys of a trace, of --check, of its optional keys and of --class,
 * followed by the exit status. Each paragraph goes through Tr on its own, so a translation
 * replaces one paragraph at a time.
 */
#include "cliptrace/usage.h"

#include "trace/translation.h"

// The text restates values kept in other code: the 10-second --timeout and the 64 KiB output bound
// match the defaults in TProgramLimits, and "the first 20" lines that are no answer matches
// TRunFindings::MaxBadLines. Changing one of these means changing the other.
std::string Usage() {
  // The JSON paragraphs follow the writers key by key. The trace keys appear in the order
  // TraceJson sets them, the run keys in RunJson's order, and the rerun failure keys and outcome
  // names as FailureJson and OutcomeName write them. Any key added, renamed or reordered there has
  // to be matched here. Each element is a raw string ending in its own newline, so the layout
  // inside, aligned option columns included, prints exactly as written.
  const char *const Paragraphs[] = {
      Tr(R"(Usage: cliptrace [--rect L T R B] [--json] X1 Y1 X2 Y2
       cliptrace [--rect L T R B] [--json] --points [FILE]
       cliptrace [--rect L T R B] [--json] --segments [FILE]
       cliptrace --exam [--seed S] [--count N] [--student NAME]
       cliptrace --check [--json] [FILE]
       cliptrace --check [--json] [--seed S] [--count N] [--student NAME] [FILE]
       cliptrace --check [--json] [--seed S] [--count N] [--student NAME] [--timeout SECONDS]
                 --run -- COMMAND [ARGS]
       cliptrace --check [--json] [--seed S] [--count N] [--per-student] [--csv FILE]
                 [--timeout SECONDS] --class DIR [-- COMMAND [ARGS]]
)"),
      Tr(R"(Prints the passes of Cohen-Sutherland clipping as clipdemo makes them: the region codes,
each move of the outside end with its figures and truncation, the verdict and the clipped
ends in the order the routine leaves them. Makes exercise sets and checks answers to them,
and students' programs, one at a time or a whole class at once.
)"),
      Tr(R"(  X1 Y1 X2 Y2      the segment, in pixels of the picture (y grows downward)
  --rect L T R B   the rectangle; the window's visible area 50 50 519 351 by default
  --points [FILE]  one "X Y" point per line, from FILE or standard input ("-"): the segments
                   of that sequence of presses, the first from (0, 0), each later one from
                   the previous point
  --segments [FILE] one "X1 Y1 X2 Y2" segment per line, each traced on its own
  --exam           an exercise set in the --segments format: every kind of segment at least
                   once (when N allows), each with a '#' comment naming its kind; the same
                   set for a seed on every machine
  --seed S         the set's seed, 0 to 18446744073709551615; 1 by default
  --count N        the set's size, 1 to 1000000; 40 by default
  --student NAME   the student's own set: its seed is the 64-bit FNV-1a hash of S's decimal
                   digits, a zero byte and the bytes of NAME
)"),
      Tr(R"(  --check [FILE]   reads answers, one a line, "X1 Y1 X2 Y2 -> X1' Y1' X2' Y2'" for a visible
                   segment or "X1 Y1 X2 Y2 -> none", or JSON lines as --json writes them, and
                   compares each with clipdemo's. Each wrong answer is shown with the
                   reference, its trace and the known faults that give exactly that answer:
                   floor-division, rounding, floating-point, no-exchange, exchange-undone,
                   edge-order, open-edges, divide-first, overflow. With --seed, --count or
                   --student the answers are tied to that set: a segment with no answer counts
                   wrong and is named, so is an answer to no segment of the set, the clipped
                   ends alone ("X1' Y1' X2' Y2'" or "none") answer the segments in the set's
                   order, and a line that is no answer is marked wrong with its reason
  --run -- COMMAND [ARGS]
                   with --check: runs COMMAND with the set on its standard input, one
                   "X1 Y1 X2 Y2" a line, closed after the last, and checks the answers it prints
                   on its standard output, a terminal, so that each line comes as it is printed.
                   When that run crashes, hangs, ends with a status other than 0 or leaves
                   segments unanswered, each of those is run again alone, and the report names
                   the segments it failed on and how. Its standard error goes into the report,
                   bounded and escaped. Output beyond 64 KiB + 2 KiB a segment stops it
  --timeout SECONDS the time limit of each run of a program; 10 by default
  --class DIR      with --check: marks every student of DIR. With a command after "--", each
                   folder DIR/NAME is a student's, and COMMAND runs in it; without one, each
                   file DIR/NAME holds a student's answers. Prints a table, one row a student,
                   and the class's summary, and writes each student's report to DIR/NAME.report
  --per-student    with --class: each student against the set of --student NAME
  --csv FILE       with --class: the table as CSV (RFC 4180) in FILE
)"),
      Tr(R"(  --json           one JSON object per segment, one per line; with --check, one object
  --help           this text
  --version        the version
)"),
      Tr(R"(In the input, blank lines are skipped and '#' starts a comment that runs to the end of the
line; a line may hold at most 4096 bytes.
)"),
      Tr(R"(Region codes are four binary digits, the bits 8 bottom, 4 right, 2 top and 1 left, so that
they read bottom, right, top, left: 1001 is left of and below the rectangle, 0000 inside.
)"),
      Tr(R"(JSON of a segment:
  segment       [[X1,Y1],[X2,Y2]], as given
  rect          [L,T,R,B]
  codes         [C1,C2]: the ends' region codes, 0 to 15, before any pass
  codes_binary  the same as four-digit strings, ["0011","0000"]
  visible       true when a part counts as visible
  clipped       [[X1,Y1],[X2,Y2]], the ends as the routine leaves them, or null
  passes        the passes in order, each with:
    exchanged     true when P1 was inside and the ends were exchanged first
    codes, codes_binary  P1's and P2's codes after any exchange, before the move
    edge          "left", "top", "right" or "bottom": the edge P1 is moved onto
    from          P1's coordinate along that edge before the move (Y for left and right,
                  X for top and bottom)
    delta         P2 - P1 along the edge, on the axis of from
    offset        the edge's line - P1 across the edge (L - X1, T - Y1, R - X1 or B - Y1)
    divisor       P2 - P1 across the edge
    product       delta * offset, exact
    quotient      product / divisor truncated toward zero: the new coordinate is
                  from + quotient
    moved         [X,Y], where P1 lands
    code, code_binary  its region code
)"),
      Tr(R"(JSON of --check, one object:
  checked       the answers checked; with --run, the segments of the set
  right         how many were right
  wrong         each wrong answer: line (of the input, or of the program's output),
                segment, expected and got (the clipped ends, or null when not visible),
                faults (the names, empty when none fits) and differs_from_pass (the
                reference's pass from which its figures lead elsewhere; 0: its first check)
  run           with --run: status (the exit status, or null), signal (the signal that
                ended the program, or null), timed_out, output_limit (true when it was
                killed for that), bad_lines (the first 20 output lines that are no answer,
                each with line and problem), bad_line_count (all of them), missing
                (segments with no answer) and extra (answer lines beyond the set)
)"),
      Tr(R"(Keys that appear only when there is something to say: with a set, not_answers (the
first 20 lines that are no answer: line, problem, number of the segment whose place it
took), not_answer_count, extra (the first 20 answers to no segment of the set: line,
problem), extra_count and unanswered (number, segment and expected of each segment left
without an answer); in a wrong answer, run_alone (true: from the program run on that
segment alone); in run, stderr (the start of its standard error, escaped) with
stderr_bytes, and rerun: segments (run again alone), answered, failures (number, segment,
outcome: crashed, status, hung, output_limit or no_answer, signal, status, problem,
stderr) and not_run (segments left unanswered and not run again).
)"),
      Tr(R"(JSON of --check --class, one object:
  students      one object a student: name, checked, right, wrong, faults (those that give
                every wrong answer, or else the most of them), explained (how many they
                give), crashes, hangs, not_answers, unanswered, extra, all_right, problem
                (why it could not be marked, or null) and report (its file in DIR)
  summary       students, all_right, faults (each fault with the number of students it is
                shown for) and kinds (each kind of segment: kind, students, right)
)"),
      Tr(R"(Exit status: 0 when done, and for --check when every answer is right; 1 when an answer is
wrong, a line is no answer, a program failed, or the output could not be written; 2 on bad
input (one line on standard error naming the line and the token). Interrupted (SIGINT,
SIGTERM, SIGHUP) while it runs programs, cliptrace ends every process they started, and
then ends by that signal.
)"),
  };
  std::string Text;
  // Text starts empty, so nothing precedes the first paragraph. Each later paragraph is preceded
  // by "\n", which, after the previous paragraph's own closing newline, leaves exactly one blank
  // line between them.
  for (const char *Paragraph : Paragraphs)
    Text += (Text.empty() ? "" : "\n") + std::string(Paragraph);
  // The result ends with the last paragraph's own newline and has no blank line after it.
  return Text;
}
