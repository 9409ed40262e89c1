/*
 * Marks a whole class. RunClass opens the class folder and, if asked, the CSV file, then lists the
 * students with ListStudents. Each student is then marked in sorted byte order by MarkStudent,
 * which fills one TStudentMarks and writes "<name>.report" beside the submission. With a command,
 * each student is a folder whose program is run under a TChildGuard; without one, each student is
 * an answer file that is read directly. After the loop, the class summary is written as text or
 * JSON, then the CSV. An interruption stops the loop and skips both.
 */
#include "cliptrace/modes.h"

#include "cliptrace/check_file.h"
#include "cliptrace/child_guard.h"
#include "cliptrace/class_table.h"
#include "cliptrace/program_check.h"
#include "trace/clip_trace.h"
#include "trace/exam.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A class beyond this is refused rather than read into memory.
constexpr size_t MaxStudents = 10000;

// Owns one descriptor and closes it on destruction, so every early return of RunClass closes what
// it has opened. -1 means none.
struct TFolder {
  int Fd = -1;
  ~TFolder() {
    if (Fd >= 0) close(Fd);
  }
};

// The students of the class: with programs, its folders; else its files. Hidden names, the
// reports cliptrace writes there and the CSV file itself are none.
std::optional<TBadInput> ListStudents(const TOptions &O, int Dir, const struct stat *Csv,
                                      std::vector<std::string> &Names) {
  // fdopendir takes over the descriptor it is given, and closedir closes it. A dup is passed so
  // that Dir stays open for the fstatat and openat calls made later.
  DIR *List = fdopendir(dup(Dir));
  if (!List)
    return TBadInput{
        Format(Tr("cannot read {0}: {1}"), {Quote(*O.Class, 256), std::strerror(errno)})};
  const bool Programs = !O.Command.empty();
  errno = 0;
  while (const dirent *Entry = readdir(List)) {
    const std::string Name = Entry->d_name;
    // The name check also drops "." and "..".
    if (Name.empty() || Name[0] == '.') continue;
    // "ann.report" (10 bytes) is skipped. A name that is exactly ".report" was already dropped as
    // hidden, hence the > 7.
    if (Name.size() > 7 && Name.compare(Name.size() - 7, 7, ".report") == 0) continue;
    struct stat Info {};
    // Flag 0 follows symbolic links, so a link to a folder or file counts as its target. An entry
    // that cannot be stat'ed is skipped without a message.
    if (fstatat(Dir, Name.c_str(), &Info, 0) != 0) continue;
    // A match on device and inode catches the CSV being written inside the class folder, even
    // under another name. It can be matched because RunClass creates the CSV before listing.
    if (Csv && Info.st_dev == Csv->st_dev && Info.st_ino == Csv->st_ino) continue;
    if (Programs ? !S_ISDIR(Info.st_mode) : !S_ISREG(Info.st_mode)) continue;
    // The limit is tested before the push, so the 10000th name is kept and the 10001st refuses the
    // whole class.
    if (Names.size() == MaxStudents) {
      closedir(List);
      return TBadInput{Format(Tr("{0} holds more than {1} students"),
                              {Quote(*O.Class, 256), std::to_string(MaxStudents)})};
    }
    Names.push_back(Name);
  }
  closedir(List);
  // Sorting makes the order of the table, JSON and CSV independent of the order in which the
  // folder lists its entries.
  std::sort(Names.begin(), Names.end());
  if (Names.empty())
    return TBadInput{Format(Programs ? Tr("{0} holds no student's folder")
                                     : Tr("{0} holds no student's answer file"),
                            {Quote(*O.Class, 256)})};
  return std::nullopt;
}

// Falls back to the same defaults MarkStudent uses, so the report's heading names the set that was
// actually marked. The name is added only with PerStudent, since only then does the set depend on
// it.
std::string SetOptions(const TOptions &O, const std::string &Name) {
  std::string Text = "--seed " + std::to_string(O.Seed.value_or(DefaultExamSeed)) + " --count " +
                     std::to_string(O.Count.value_or(DefaultExamCount));
  if (O.PerStudent) Text += " --student " + Quote(Name, 255);
  return Text;
}

// One student: marked, the report written beside the submission.
void MarkStudent(const TOptions &O, int Dir, const std::string &Name, TStudentMarks &Marks) {
  Marks.Name = Name;
  // With PerStudent, each student's set comes from StudentSeed(Seed, Name); otherwise every
  // student gets the same set.
  const uint64_t Seed = O.Seed.value_or(DefaultExamSeed);
  const std::vector<TExamSegment> Set =
      MakeExamSegments(O.PerStudent ? StudentSeed(Seed, Name) : Seed,
                       O.Count.value_or(DefaultExamCount), WindowVisibleArea);
  // O_NOFOLLOW makes a report name that is a symbolic link fail instead of being written through,
  // and O_TRUNC replaces an earlier report. A failure here does not stop the marking; it is
  // recorded after the check.
  const int ReportFd = openat(Dir, (Name + ".report").c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  TFdSink Sink(ReportFd);
  TOutput Report(Sink);
  Report << Format(Tr("The report of {0}, on the set of {1}"),
                   {Quote(Name, 255), SetOptions(O, Name)})
         << "\n\n";
  std::optional<std::string> Problem;
  if (!O.Command.empty()) {
    TProgramCheck Check;
    Check.Command = O.Command;
    // The program's folder is passed as a path joined to the class path, not relative to Dir.
    Check.Dir = *O.Class + "/" + Name;
    Check.Timeout = O.Timeout.value_or(DefaultTimeout);
    Problem = CheckProgram(Check, Set, Report, Marks);
  } else {
    const int Fd = openat(Dir, Name.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
      Problem = Format(Tr("cannot open {0}: {1}"), {Quote(Name, 255), std::strerror(errno)});
    } else {
      TFdSource Source(Fd, Quote(Name, 255), true);
      Problem = CheckAnswersOfSet(Source, Set, false, Report, Marks);
    }
  }
  // A problem that stopped the check counts the whole set as checked and unanswered. For a set of
  // 20, Checked = Unanswered = 20.
  if (Problem) {
    Marks.Problem = *Problem;
    Marks.Checked = Marks.Unanswered = static_cast<long>(Set.size());
    Report << *Problem << "\n";
  }
  // A report that could not be opened or flushed becomes the student's problem only when no
  // earlier problem was recorded, so the first cause is the one kept.
  if (ReportFd < 0 || !Report.Flush()) {
    const std::string Why = std::strerror(ReportFd < 0 ? errno : Report.Error());
    if (Marks.Problem.empty())
      Marks.Problem = Format(Tr("its report could not be written: {0}"), {Why});
  }
  if (ReportFd >= 0) close(ReportFd);
}

} // namespace

std::optional<TBadInput> RunClass(const TOptions &O, TOutput &Out, bool &AllRight) {
  TFolder Dir;
  // O_DIRECTORY makes a path that is not a folder fail here.
  Dir.Fd = open(O.Class->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Dir.Fd < 0)
    return TBadInput{
        Format(Tr("cannot open {0}: {1}"), {Quote(*O.Class, 256), std::strerror(errno)})};
  TFolder Csv;
  struct stat CsvInfo {};
  if (O.Csv) {
    // The CSV is created before the listing so that ListStudents knows its inode. A bad CSV path
    // also fails before any student is marked.
    Csv.Fd = open(O.Csv->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Csv.Fd < 0 || fstat(Csv.Fd, &CsvInfo) != 0)
      return TBadInput{
          Format(Tr("cannot write {0}: {1}"), {Quote(*O.Csv, 256), std::strerror(errno)})};
  }
  std::vector<std::string> Names;
  if (auto Bad = ListStudents(O, Dir.Fd, O.Csv ? &CsvInfo : nullptr, Names)) return Bad;

  // The guard exists only when programs run, and it lives until RunClass returns. Its destructor
  // then ends whatever descendants are left.
  std::unique_ptr<TChildGuard> Guard;
  if (!O.Command.empty()) Guard = std::make_unique<TChildGuard>();
  const TClassTable Table(Names);
  if (!O.Json) Out << Table.Heading();
  std::vector<TStudentMarks> Class;
  Class.reserve(Names.size());
  for (const std::string &Name : Names) {
    // Tested before each student, so neither an interruption nor a failed standard output lets
    // another program start.
    if (TChildGuard::Interrupted() || Out.Failed()) break;
    Class.emplace_back();
    MarkStudent(O, Dir.Fd, Name, Class.back());
    // Tested again after marking: a student interrupted part way gets no row, since the marks are
    // incomplete.
    if (TChildGuard::Interrupted()) break;
    if (!O.Json) {
      Out << Table.Row(Class.back());
      Out.Flush(); // a row as each student is marked
    }
  }
  // When interrupted, there is no summary and no CSV, and AllRight is left as it was. The caller
  // reports the signal.
  if (TChildGuard::Interrupted()) return std::nullopt;
  if (O.Json)
    Out << ClassJson(Class);
  else
    Out << ClassSummaryText(Class);
  if (O.Csv) {
    TFdSink CsvSink(Csv.Fd);
    TOutput CsvOut(CsvSink);
    CsvOut << CsvHeader();
    for (const TStudentMarks &M : Class) CsvOut << CsvRow(M);
    // A CSV write failure is returned as bad input, after the summary has already gone out.
    if (!CsvOut.Flush())
      return TBadInput{
          Format(Tr("cannot write {0}: {1}"), {Quote(*O.Csv, 256), std::strerror(CsvOut.Error())})};
  }
  // AllRight is true only when every student's marks are all right.
  AllRight =
      std::all_of(Class.begin(), Class.end(), [](const TStudentMarks &M) { return M.AllRight(); });
  return std::nullopt;
}
