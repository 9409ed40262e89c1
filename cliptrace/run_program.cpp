#include "cliptrace/run_program.h"

#include "cliptrace/child_guard.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

void CloseIf(int &Fd) {
  if (Fd >= 0) close(Fd);
  Fd = -1;
}

// Starts the program with In, Out and Err as its standard streams, in Dir when given, and
// returns 0 or the errno of the failure. Spawned rather than forked, so that this process's
// page tables are not copied for each run. The program gets a session of its own, with no
// controlling terminal, so that not even /dev/tty reaches the teacher's; the default handling
// of the signals this process catches or ignores; and no file of this process's but its three.
int Spawn(pid_t &Pid, char *const *Argv, const std::string &Dir, int In, int Out, int Err) {
  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;
  posix_spawn_file_actions_init(&Actions);
  posix_spawnattr_init(&Attributes);
  if (!Dir.empty()) posix_spawn_file_actions_addchdir_np(&Actions, Dir.c_str());
  posix_spawn_file_actions_adddup2(&Actions, In, 0);
  posix_spawn_file_actions_adddup2(&Actions, Out, 1);
  posix_spawn_file_actions_adddup2(&Actions, Err, 2);
  posix_spawn_file_actions_addclosefrom_np(&Actions, 3);
  sigset_t Defaults, None;
  sigemptyset(&Defaults);
  for (const int Signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&Defaults, Signal);
  sigemptyset(&None);
  posix_spawnattr_setsigdefault(&Attributes, &Defaults);
  posix_spawnattr_setsigmask(&Attributes, &None);
  posix_spawnattr_setflags(&Attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  const int Error = posix_spawnp(&Pid, Argv[0], &Actions, &Attributes, Argv, environ);
  posix_spawnattr_destroy(&Attributes);
  posix_spawn_file_actions_destroy(&Actions);
  return Error;
}

// The program's standard output: a pseudo-terminal in raw mode (no "\r\n", no echo), so that it
// counts as a terminal and is written line by line; a pipe where the system has none to give.
bool OpenTerminal(int &Master, int &Slave) {
  Master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (Master < 0) return false;
  char Name[128];
  if (grantpt(Master) != 0 || unlockpt(Master) != 0 || ptsname_r(Master, Name, sizeof Name) != 0 ||
      (Slave = open(Name, O_RDWR | O_NOCTTY | O_CLOEXEC)) < 0) {
    CloseIf(Master);
    return false;
  }
  termios Mode{};
  if (tcgetattr(Slave, &Mode) == 0) {
    cfmakeraw(&Mode);
    tcsetattr(Slave, TCSANOW, &Mode);
  }
  return true;
}

// Cuts the output into lines as it comes, each at most MaxLineBytes kept.
class TLineCutter {
public:
  explicit TLineCutter(TProgramIo &Io) : FIo(Io) {}
  void Take(const char *Data, size_t Size) {
    for (size_t I = 0; I < Size; ++I) {
      if (Data[I] == '\n') {
        End();
        continue;
      }
      if (FLine.size() < TLineReader::MaxLineBytes)
        FLine += Data[I];
      else
        FTooLong = true;
    }
  }
  void Finish() {
    if (!FLine.empty() || FTooLong) End();
  }

private:
  void End() {
    std::string_view Line = FLine;
    if (FFirst && Line.substr(0, 3) == "\xEF\xBB\xBF") Line.remove_prefix(3);
    FFirst = false;
    FIo.Line(Line, FTooLong);
    FLine.clear();
    FTooLong = false;
  }
  TProgramIo &FIo;
  std::string FLine;
  bool FTooLong = false, FFirst = true;
};

// Waits for Pid to end, at most Seconds; true when it was reaped.
bool ReapWithin(pid_t Pid, int &Status, double Seconds) {
  const double Deadline = MonotonicSeconds() + Seconds;
  for (;;) {
    const pid_t Got = waitpid(Pid, &Status, WNOHANG);
    if (Got == Pid || (Got < 0 && errno != EINTR)) return Got == Pid;
    if (MonotonicSeconds() > Deadline) return false;
    const timespec Pause{0, 1000000};
    nanosleep(&Pause, nullptr);
  }
}

// The ends of the program's streams, each closed once, whatever way the run ends.
struct TStreams {
  int ToChild[2] = {-1, -1}, Errors[2] = {-1, -1}, Output[2] = {-1, -1};
  TStreams() = default;
  TStreams(const TStreams &) = delete;
  TStreams &operator=(const TStreams &) = delete;
  ~TStreams() {
    for (int *Pair : {ToChild, Errors, Output}) {
      CloseIf(Pair[0]);
      CloseIf(Pair[1]);
    }
  }
  bool Open() {
    return pipe2(ToChild, O_CLOEXEC) == 0 && pipe2(Errors, O_CLOEXEC) == 0 &&
           (OpenTerminal(Output[0], Output[1]) || pipe2(Output, O_CLOEXEC) == 0);
  }
  // This process's side, once the child has its own.
  void CloseChildEnds() {
    CloseIf(ToChild[0]);
    CloseIf(Output[1]);
    CloseIf(Errors[1]);
  }
};

// Ignores SIGPIPE while it lives: the program may stop reading, and its closed pipe must not
// end this process.
class TNoSigPipe {
public:
  TNoSigPipe() {
    struct sigaction Ignore {};
    Ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &Ignore, &FSaved);
  }
  ~TNoSigPipe() { sigaction(SIGPIPE, &FSaved, nullptr); }
  TNoSigPipe(const TNoSigPipe &) = delete;
  TNoSigPipe &operator=(const TNoSigPipe &) = delete;

private:
  struct sigaction FSaved {};
};

} // namespace

TProgramRun RunProgram(const std::vector<std::string> &Command, const std::string &Dir,
                       TProgramIo &Io, const TProgramLimits &Limits) {
  TProgramRun Run;
  if ((Run.Interrupted = TChildGuard::Interrupted()) != 0) return Run;
  TStreams Streams;
  if (!Streams.Open()) {
    Run.StartProblem = Format(Tr("cannot make a pipe: {0}"), {std::strerror(errno)});
    return Run;
  }
  const TNoSigPipe Quiet;
  std::vector<char *> Argv;
  Argv.reserve(Command.size() + 1);
  for (const std::string &A : Command) Argv.push_back(const_cast<char *>(A.c_str()));
  Argv.push_back(nullptr);
  // A folder that cannot be entered is named as such, not as a program that cannot be run.
  if (!Dir.empty()) {
    struct stat Folder {};
    int Error = stat(Dir.c_str(), &Folder) != 0 ? errno : 0;
    if (Error == 0 && !S_ISDIR(Folder.st_mode)) Error = ENOTDIR;
    if (Error == 0 && access(Dir.c_str(), X_OK) != 0) Error = errno;
    if (Error != 0) {
      Run.StartProblem =
          Format(Tr("cannot enter {0}: {1}"), {Quote(Dir, 256), std::strerror(Error)});
      return Run;
    }
  }
  const double Deadline = MonotonicSeconds() + Limits.Seconds;
  pid_t Pid = -1;
  const int Error =
      Spawn(Pid, Argv.data(), Dir, Streams.ToChild[0], Streams.Output[1], Streams.Errors[1]);
  Streams.CloseChildEnds();
  if (Error != 0) {
    Run.StartProblem =
        Format(Tr("cannot run {0}: {1}"), {Quote(Command[0], 256), std::strerror(Error)});
    return Run;
  }
  int WaitStatus = 0;

  int &InFd = Streams.ToChild[1], &OutFd = Streams.Output[0], &ErrFd = Streams.Errors[0];
  fcntl(InFd, F_SETFL, O_NONBLOCK);
  fcntl(OutFd, F_SETFL, O_NONBLOCK);
  fcntl(ErrFd, F_SETFL, O_NONBLOCK);
  TLineCutter Cutter(Io);
  char Pending[4096];
  size_t PendingAt = 0, PendingEnd = 0, Printed = 0;
  bool Reaped = false;
  for (;;) {
    if ((Run.Interrupted = TChildGuard::Interrupted()) != 0) break;
    if (!Reaped && waitpid(Pid, &WaitStatus, WNOHANG) == Pid) {
      Reaped = true;
      CloseIf(InFd); // nothing reads it any more
    }
    if (Reaped && OutFd < 0 && ErrFd < 0) break;
    const double Now = MonotonicSeconds();
    if (Now >= Deadline) {
      Run.TimedOut = true;
      break;
    }
    if (InFd >= 0 && PendingAt == PendingEnd) {
      PendingAt = 0;
      PendingEnd = Io.Input(Pending, sizeof Pending);
      if (PendingEnd == 0) CloseIf(InFd);
    }
    pollfd Fds[4];
    nfds_t Count = 0;
    if (OutFd >= 0) Fds[Count++] = {OutFd, POLLIN, 0};
    if (ErrFd >= 0) Fds[Count++] = {ErrFd, POLLIN, 0};
    if (InFd >= 0) Fds[Count++] = {InFd, POLLOUT, 0};
    if (TChildGuard::WakeFd() >= 0) Fds[Count++] = {TChildGuard::WakeFd(), POLLIN, 0};
    // A child's end wakes the poll through the guard; the cap only bounds a missed wake.
    const double Wait = std::min(Deadline - Now, Reaped ? 0.02 : 0.25);
    const int Ready = poll(Fds, Count, static_cast<int>(Wait * 1000) + 1);
    if (Ready < 0 && errno != EINTR) break;
    // Whatever it left running may keep the streams open: once it has ended and they give
    // nothing for a moment, what came is what there is.
    if (Reaped && Ready == 0) break;
    for (nfds_t I = 0; I < Count && Ready > 0; ++I) {
      if (Fds[I].revents == 0) continue;
      const int Fd = Fds[I].fd;
      if (Fd == TChildGuard::WakeFd()) {
        TChildGuard::Drain();
      } else if (Fd == OutFd) {
        char Buffer[65536];
        const ssize_t N = read(OutFd, Buffer, sizeof Buffer);
        if (N > 0) {
          const size_t Take = std::min(static_cast<size_t>(N), Limits.OutputBytes - Printed);
          Cutter.Take(Buffer, Take);
          Printed += Take;
          if (Take < static_cast<size_t>(N)) Run.OutputLimit = true;
        } else if (N == 0 || errno != EAGAIN) {
          CloseIf(OutFd); // a terminal whose every writer has gone reads as an error, EIO
        }
      } else if (Fd == ErrFd) {
        char Buffer[65536];
        const ssize_t N = read(ErrFd, Buffer, sizeof Buffer);
        if (N > 0) {
          Run.ErrorCount += static_cast<size_t>(N);
          if (Run.Errors.size() < Limits.ErrorBytes)
            Run.Errors.append(
                Buffer, std::min(static_cast<size_t>(N), Limits.ErrorBytes - Run.Errors.size()));
        } else if (N == 0 || errno != EAGAIN) {
          CloseIf(ErrFd);
        }
      } else if (Fd == InFd) {
        const ssize_t N = write(InFd, Pending + PendingAt, PendingEnd - PendingAt);
        if (N > 0) PendingAt += static_cast<size_t>(N);
        // A program that stops reading has said all it will; its answers are judged.
        if (N < 0 && errno != EAGAIN && errno != EINTR) CloseIf(InFd);
      }
    }
    if (Run.OutputLimit) break;
  }
  for (int *Fd : {&InFd, &OutFd, &ErrFd}) CloseIf(*Fd); // so that nothing waits on them
  if (!Reaped) {
    kill(-Pid, SIGKILL);
    kill(Pid, SIGKILL);
    Reaped = ReapWithin(Pid, WaitStatus, 1.0);
  }
  // What it left behind, in its group or not.
  TChildGuard::EndDescendants(1.0);
  Cutter.Finish();
  if (Run.TimedOut || Run.OutputLimit || Run.Interrupted || !Reaped) {
    Run.TimedOut = Run.TimedOut || (!Reaped && !Run.OutputLimit && !Run.Interrupted);
    return Run;
  }
  if (WIFEXITED(WaitStatus)) {
    Run.Exited = true;
    Run.Status = WEXITSTATUS(WaitStatus);
  } else if (WIFSIGNALED(WaitStatus)) {
    Run.Signal = WTERMSIG(WaitStatus);
  }
  return Run;
}
