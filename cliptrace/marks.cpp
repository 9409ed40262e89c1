/*
 * Fills a student's marks with counters sized to the known faults and the exam's kinds, decides
 * whether the student got everything right, and names the faults that best account for the wrong
 * answers. ExplainingFaults gives those faults as a list with their count, and
 * ExplainingFaultsText turns that list into one table cell.
 */
#include "cliptrace/marks.h"

#include "trace/clip_variants.h"
#include "trace/exam.h"
#include "trace/translation.h"

#include <algorithm>

TStudentMarks::TStudentMarks()
    : FaultCounts(KnownFaults().size(), 0), KindRight(ExamKindCount(), 0),
      KindOf(ExamKindCount(), 0) {}

bool TStudentMarks::AllRight() const {
  return Problem.empty() && !RunFailed && Right == Checked && NotAnswers == 0 && Extra == 0 &&
         Unanswered == 0;
}

std::vector<std::string> ExplainingFaults(const TStudentMarks &M, long &Explained) {
  Explained = 0;
  for (const long Count : M.FaultCounts) Explained = std::max(Explained, Count);
  std::vector<std::string> Names;
  if (Explained == 0) return Names;
  for (size_t I = 0; I < M.FaultCounts.size(); ++I)
    if (M.FaultCounts[I] == Explained) Names.emplace_back(KnownFaults()[I].Name);
  return Names;
}

std::string ExplainingFaultsText(const TStudentMarks &M) {
  if (M.Wrong == 0) return "-";
  long Explained = 0;
  const std::vector<std::string> Names = ExplainingFaults(M, Explained);
  if (Names.empty()) return Tr("none known");
  std::string Text;
  for (const std::string &Name : Names) Text += (Text.empty() ? "" : ", ") + Name;
  // Example: FaultCounts {3, 5, 5} with Wrong 7 gives Explained 5, the names of faults 1 and 2,
  // and then "(5 of 7)"; when Explained equals Wrong, no count is added.
  if (Explained < M.Wrong)
    Text += " " + Format(Tr("({0} of {1})"), {std::to_string(Explained), std::to_string(M.Wrong)});
  return Text;
}
