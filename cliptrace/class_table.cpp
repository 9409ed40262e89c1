/*
 * Turns a class's marks into a fixed-width text table, a summary text, one JSON object and CSV
 * lines. TClassTable sizes its name column once, from every name and the heading. Row pads each
 * cell to the width of its translated column title. Widths are counted in UTF-8 characters, not
 * bytes. A student whose marking hit a problem shows that problem in place of faults and adds to
 * no fault count. The summary counts, for each known fault, the students it explains, and for each
 * exam kind, the students right on every segment of it.
 */
#include "cliptrace/class_table.h"

#include "cliptrace/json_out.h"
#include "trace/clip_trace.h"
#include "trace/clip_variants.h"
#include "trace/exam.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Characters, not bytes, so that a name in Cyrillic lines up as one in Latin letters does.
size_t Width(const std::string &Text) {
  // Counts each byte that is not a continuation byte (10xxxxxx), which is each character's first
  // byte. "Пётр" is 8 bytes and width 4.
  return static_cast<size_t>(std::count_if(Text.begin(), Text.end(), [](char C) {
    return (static_cast<unsigned char>(C) & 0xC0) != 0x80;
  }));
}

std::string Padded(const std::string &Text, size_t To, bool Right = false) {
  const size_t Have = Width(Text);
  // Text already wider than To comes back whole, not cut. Right pads on the left, which
  // right-aligns numbers.
  const std::string Pad(To > Have ? To - Have : 0, ' ');
  return Right ? Pad + Text : Text + Pad;
}

// The columns after the name: right of checked, crashes, hangs, lines that are no answer,
// segments without one; then the faults, whose cell runs to the end of the line.
const char *const Columns[] = {TrMark("Right"), TrMark("Crashes"), TrMark("Hangs"),
                               TrMark("Not answers"), TrMark("Unanswered")};

// The order must match Columns, since Row pads Values[I] to the width of Columns[I]'s translation.
std::vector<std::string> Cells(const TStudentMarks &M) {
  return {std::to_string(M.Right) + "/" + std::to_string(M.Checked), std::to_string(M.Crashes),
          std::to_string(M.Hangs), std::to_string(M.NotAnswers), std::to_string(M.Unanswered)};
}

std::string FaultsCell(const TStudentMarks &M) {
  return M.Problem.empty() ? ExplainingFaultsText(M) : M.Problem;
}

// Quotes the field when it holds a comma, quote, CR or LF, or begins or ends with a space, so that
// a reader that trims keeps the spaces. Inside, each quote is doubled: a"b becomes "a""b". An
// empty field stays unquoted.
std::string CsvField(const std::string &Text) {
  if (Text.find_first_of(",\"\r\n") == std::string::npos && Text.find(' ') != 0 &&
      (Text.empty() || Text.back() != ' '))
    return Text;
  std::string Quoted = "\"";
  for (const char C : Text) Quoted += C == '"' ? std::string("\"\"") : std::string(1, C);
  return Quoted + "\"";
}

std::vector<std::string> ShownFaults(const TStudentMarks &M) {
  long Explained = 0;
  return M.Problem.empty() ? ExplainingFaults(M, Explained) : std::vector<std::string>{};
}

} // namespace

std::string StudentName(const std::string &Name, size_t MaxBytes) {
  return Escape(Name, MaxBytes);
}

// Starts from the heading's own width so that the heading fits. Each name is measured as Row shows
// it: escaped and cut to 40 bytes.
TClassTable::TClassTable(const std::vector<std::string> &Names) : FNameWidth(Width(Tr("Student"))) {
  for (const std::string &Name : Names)
    FNameWidth = std::max(FNameWidth, Width(StudentName(Name, 40)));
}

std::string TClassTable::Heading() const {
  std::string Text = Padded(Tr("Student"), FNameWidth);
  // Columns are two spaces apart, and Row pads each cell to its title's width, so the translated
  // titles set the widths. A wider value pushes the rest of its row to the right.
  for (const char *Column : Columns) Text += "  " + std::string(Tr(Column));
  return Text + "  " + Tr("Faults") + "\n";
}

std::string TClassTable::Row(const TStudentMarks &M) const {
  std::string Text = Padded(StudentName(M.Name, 40), FNameWidth);
  const std::vector<std::string> Values = Cells(M);
  for (size_t I = 0; I < Values.size(); ++I)
    Text += "  " + Padded(Values[I], Width(Tr(Columns[I])), true);
  return Text + "  " + FaultsCell(M) + "\n";
}

std::string ClassSummaryText(const std::vector<TStudentMarks> &Class) {
  const auto Count = [&Class](auto Test) {
    return std::to_string(std::count_if(Class.begin(), Class.end(), Test));
  };
  std::string Text = "\n" +
                     Format(Tr("{0} students, {1} right on every segment."),
                            {std::to_string(Class.size()),
                             Count([](const TStudentMarks &M) { return M.AllRight(); })}) +
                     "\n";
  const auto &Faults = KnownFaults();
  std::vector<long> Showing(Faults.size(), 0);
  // Each fault name shown for a student adds one to the matching known fault. A student with a
  // problem shows none.
  for (const TStudentMarks &M : Class)
    for (const std::string &Name : ShownFaults(M))
      for (size_t I = 0; I < Faults.size(); ++I) Showing[I] += Name == Faults[I].Name;
  // If every count is zero, one sentence replaces an empty list.
  if (std::count(Showing.begin(), Showing.end(), 0) == static_cast<long>(Showing.size())) {
    Text += Tr("No known fault explains a student's wrong answers.") + std::string("\n");
  } else {
    Text += Tr("Faults, by the students whose wrong answers they explain:") + std::string("\n");
    size_t NameWidth = 0;
    // The width is taken over every known fault, not just the ones shown, so the column is the
    // same for any class.
    for (const TFault &F : Faults) NameWidth = std::max(NameWidth, Width(F.Name));
    for (size_t I = 0; I < Faults.size(); ++I)
      if (Showing[I] > 0)
        Text += "  " + Padded(Faults[I].Name, NameWidth) + "  " +
                Padded(std::to_string(Showing[I]), 3, true) + "  " +
                Format(Tr("the clipper {0}"), {Tr(FaultSentence(Faults[I].Name))}) + "\n";
  }
  Text +=
      Tr("Kinds of segment, by the students right on every one of that kind:") + std::string("\n");
  std::vector<std::string> Kinds;
  size_t KindWidth = 0;
  for (int K = 0; K < ExamKindCount(); ++K) {
    Kinds.push_back(ExamKindName(K, WindowVisibleArea, true));
    KindWidth = std::max(KindWidth, Width(Kinds.back()));
  }
  // With counts students whose set held at least one segment of kind K; Right counts those who got
  // all of them right. For students with 2, 0 and 1 such segments and 2, 0 and 0 right, the line
  // reads "1 of 2". A kind absent from every set is left out.
  for (int K = 0; K < ExamKindCount(); ++K) {
    long With = 0, Right = 0;
    for (const TStudentMarks &M : Class) {
      With += M.KindOf[K] > 0;
      Right += M.KindOf[K] > 0 && M.KindRight[K] == M.KindOf[K];
    }
    if (With > 0)
      Text += "  " + Padded(Kinds[K], KindWidth) + "  " +
              Format(Tr("{0} of {1}"), {std::to_string(Right), std::to_string(With)}) + "\n";
  }
  return Text;
}

// Builds the same counts as the summary as one object, with fixed English names of faults and
// kinds.
std::string ClassJson(const std::vector<TStudentMarks> &Class) {
  TJson Students = TJson::array();
  const auto &Faults = KnownFaults();
  std::vector<long> Showing(Faults.size(), 0);
  long AllRight = 0;
  for (const TStudentMarks &M : Class) {
    long Explained = 0;
    const std::vector<std::string> Shown =
        M.Problem.empty() ? ExplainingFaults(M, Explained) : std::vector<std::string>{};
    for (const std::string &Name : Shown)
      for (size_t I = 0; I < Faults.size(); ++I) Showing[I] += Name == Faults[I].Name;
    AllRight += M.AllRight();
    Students.push_back({{"name", StudentName(M.Name)},
                        {"checked", M.Checked},
                        {"right", M.Right},
                        {"wrong", M.Wrong},
                        {"faults", Shown},
                        {"explained", Explained},
                        {"crashes", M.Crashes},
                        {"hangs", M.Hangs},
                        {"not_answers", M.NotAnswers},
                        {"unanswered", M.Unanswered},
                        {"extra", M.Extra},
                        {"all_right", M.AllRight()},
                        {"problem", M.Problem.empty() ? TJson(nullptr) : TJson(M.Problem)},
                        {"report", StudentName(M.Name) + ".report"}});
  }
  TJson ByFault = TJson::object();
  // Unlike the text summary, every known fault is listed, including those with a count of zero.
  for (size_t I = 0; I < Faults.size(); ++I) ByFault[Faults[I].Name] = Showing[I];
  TJson Kinds = TJson::array();
  for (int K = 0; K < ExamKindCount(); ++K) {
    long With = 0, Right = 0;
    for (const TStudentMarks &M : Class) {
      With += M.KindOf[K] > 0;
      Right += M.KindOf[K] > 0 && M.KindRight[K] == M.KindOf[K];
    }
    if (With > 0)
      Kinds.push_back(
          {{"kind", ExamKindName(K, WindowVisibleArea)}, {"students", With}, {"right", Right}});
  }
  TJson Json = TJson::object();
  Json["students"] = std::move(Students);
  Json["summary"] = {{"students", Class.size()},
                     {"all_right", AllRight},
                     {"faults", std::move(ByFault)},
                     {"kinds", std::move(Kinds)}};
  return JsonText(Json) + "\n";
}

// The twelve names follow CsvRow's field order.
std::string CsvHeader() {
  return "student,checked,right,wrong,faults,explained,crashes,hangs,not_answers,unanswered,"
         "extra,problem\r\n";
}

// The explaining faults go space-separated into one field. A student with a problem gets an empty
// field and Explained 0.
std::string CsvRow(const TStudentMarks &M) {
  long Explained = 0;
  std::string Names;
  if (M.Problem.empty())
    for (const std::string &Name : ExplainingFaults(M, Explained))
      Names += (Names.empty() ? "" : " ") + Name;
  std::string Row = CsvField(StudentName(M.Name));
  for (const long V : {M.Checked, M.Right, M.Wrong}) Row += "," + std::to_string(V);
  Row += "," + CsvField(Names) + "," + std::to_string(Explained);
  for (const long V : {M.Crashes, M.Hangs, M.NotAnswers, M.Unanswered, M.Extra})
    Row += "," + std::to_string(V);
  return Row + "," + CsvField(M.Problem) + "\r\n";
}
