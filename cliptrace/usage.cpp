#include "cliptrace/usage.h"

#include "trace/translation.h"

std::string Usage() {
  const char *const Paragraphs[] = {
      Tr(R"(Usage: cliptrace [--rect L T R B] [--json] X1 Y1 X2 Y2
       cliptrace [--rect L T R B] [--json] --points [FILE]
       cliptrace [--rect L T R B] [--json] --segments [FILE]
       cliptrace --exam [--seed S] [--count N]
       cliptrace --check [--json] [FILE]
       cliptrace --check [--json] [--seed S] [--count N] [--timeout SECONDS] --run -- COMMAND [ARGS]
)"),
      Tr(R"(Prints the passes of Cohen-Sutherland clipping as clipdemo makes them: the region codes,
each move of the outside end with its figures and truncation, the verdict and the clipped
ends in the order the routine leaves them. Makes exercise sets and checks answers to them.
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
  --check [FILE]   reads answers, one a line, "X1 Y1 X2 Y2 -> X1' Y1' X2' Y2'" for a visible
                   segment or "X1 Y1 X2 Y2 -> none", or JSON lines as --json writes them, and
                   compares each with clipdemo's. Each wrong answer is shown with the
                   reference, its trace and the known faults that give exactly that answer:
                   floor-division, rounding, floating-point, no-exchange, exchange-undone,
                   edge-order, open-edges, divide-first, overflow
  --run -- COMMAND [ARGS]
                   with --check: runs COMMAND with an exercise set (--seed, --count) on its
                   standard input, one "X1 Y1 X2 Y2" a line, closed after the last, and checks
                   the answer lines it prints, in the order of the input. A crash, a hang, a
                   non-zero status, output that is no answer or more than 64 KiB + 2 KiB a
                   segment all fail the program
  --timeout SECONDS with --run: the program's time limit; 10 by default
  --json           one JSON object per segment, one per line; with --check, one object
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
      Tr(R"(Exit status: 0 when done, and for --check when every answer is right; 1 when an answer is
wrong, the program failed, or the output could not be written; 2 on bad input (one line on
standard error naming the line and the token).
)"),
  };
  std::string Text;
  for (const char *Paragraph : Paragraphs)
    Text += (Text.empty() ? "" : "\n") + std::string(Paragraph);
  return Text;
}
