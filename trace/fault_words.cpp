/*
 * Turns a fault's name into one sentence, in the user's language, on the rule that fault breaks.
 * The name is compared with each known name in turn, and the first match returns its sentence
 * through Tr. Only the open-edges sentence uses the window, for the figures of its right column
 * and bottom row.
 */
#include "trace/fault_words.h"

#include "trace/translation.h"

std::string FaultSentence(std::string_view Name, const TRect &R) {
  if (Name == "floor-division")
    return Tr("The quotient was rounded down, where the rule truncates it toward zero: for a "
              "negative quotient the two differ by a pixel.");
  if (Name == "rounding")
    return Tr("The quotient was rounded to the nearest pixel, where the rule truncates it toward "
              "zero.");
  if (Name == "floating-point")
    return Tr("The whole coordinate was computed in floating point and truncated when stored, "
              "where the rule truncates the quotient alone, in integers.");
  if (Name == "no-exchange")
    return Tr("The ends were not exchanged: when P1 is inside, the rule exchanges P1 and P2 with "
              "their codes, so that the end moved is always P1.");
  if (Name == "exchange-undone")
    return Tr("The ends were put back in the segment's order: the rule leaves them as the passes "
              "left them, the exchange not undone.");
  if (Name == "edge-order")
    return Tr("Another edge was taken first: P1 moves onto the first edge its code names in the "
              "order left, top, right, bottom (bits 1, 2, 4, 8).");
  // Format puts R.Right and R.Bottom in place of {0} and {1}: with Right 99 and Bottom 49, the
  // sentence names column 99 and row 49.
  if (Name == "open-edges")
    return Format(Tr("Column {0} or row {1} was counted as outside: the visible area is closed, "
                     "its right column and bottom row are inside."),
                  {std::to_string(R.Right), std::to_string(R.Bottom)});
  if (Name == "divide-first")
    return Tr("The slope was truncated before multiplying: the rule multiplies first and divides "
              "the product once.");
  if (Name == "overflow")
    return Tr("The figures wrapped in 32-bit arithmetic: the rule's product can need 66 bits.");
  // The comparisons are exact, so a name that differs from a known one only in case also ends
  // here.
  return "";
}
