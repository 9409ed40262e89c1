#include "platform/application.h"
#include "platform/native.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

TApplication TheApplication;

// Writes Text to standard output, all of it or nothing more: a write that fails (a full disk,
// a closed descriptor) is one line on standard error and status 1, so that a script is never
// told that an answer it did not get succeeded. A reader that went away (a broken pipe) ends
// the process at once and says nothing: it asked for no more.
[[noreturn]] void AnswerAndExit(const std::string &Title, const std::string &Text) {
  errno = 0;
  const bool Written = std::fputs(Text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (Written) std::exit(0);
  const int Error = errno;
  // Put together rather than formatted: the page's program then carries no printf at all.
  if (Error != EPIPE)
    std::fputs((Title + ": cannot write to standard output: " +
                std::strerror(Error != 0 ? Error : EIO) + "\n")
                   .c_str(),
               stderr);
  _exit(1);
}

} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

// After a normal end Run has released everything. Anything still here means the process is
// ending from inside the event loop (a desktop toolkit calls exit(1) when its connection to the
// display breaks) and by the time static objects are destroyed the toolkit's own globals are
// gone. Freeing an element then crashes, so the forms and the toolkit are left to the process's
// end, as a program with the application object on main's stack would leave them.
TApplication::~TApplication() {
  for (std::unique_ptr<TForm> &Form : FForms) static_cast<void>(Form.release());
}

void TApplication::Initialize(int &Argc, char **Argv) {
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg == "-h" || Arg == "--help") AnswerAndExit(Title, Usage);
    if (Arg == "--version") AnswerAndExit(Title, Title + " " + Version + "\n");
  }
  FApp = NativeStart(Argc, Argv, {Title, AppId});
}

bool TApplication::Build(TForm &Form) {
  try {
    Form.Create();
  } catch (const ELayoutError &E) {
    NativeReportFailure(Title + ": " + E.what());
    FFailed = true;
    return false;
  }
  if (!FMainForm) {
    FMainForm = &Form;
    Form.FMainForm = true;
  }
  return true;
}

void TApplication::Shutdown() {
  // The forms' elements go before the toolkit does, the last made first.
  while (!FForms.empty()) FForms.pop_back();
  FMainForm = nullptr;
  FFailed = false;
  if (FApp) NativeStop(FApp);
  FApp = nullptr;
}

int TApplication::Run() {
  if (FFailed || !FMainForm) {
    Shutdown();
    return 1;
  }
  FMainForm->Show();
  const std::optional<int> Ended = NativeRun(FApp);
  if (!Ended) return 0; // the backend's own loop delivers the events from here on
  Shutdown();
  return *Ended;
}

void FailToStart(const TProgramIdentity &Program, const std::string &Cause) {
  NativeReportFailure(Program.Name + ": " + Cause);
  std::fflush(stderr);
  _exit(1);
}
