#include "cliptrace/run_program.h"
#include "trace/translation.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now() {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) / 1e9;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void StartChild(const std::vector<std::string> &Command, int In, int Out, int Report) {
  setpgid(0, 0);
  // An ignored SIGPIPE would be inherited across exec; the program gets the default.
  signal(SIGPIPE, SIG_DFL);
  if (dup2(In, 0) < 0 || dup2(Out, 1) < 0) {
    const int E = errno;
    (void)!write(Report, &E, sizeof E);
    _exit(127);
  }
  std::vector<char *> Argv;
  Argv.reserve(Command.size() + 1);
  for (const std::string &A : Command) Argv.push_back(const_cast<char *>(A.c_str()));
  Argv.push_back(nullptr);
  execvp(Argv[0], Argv.data());
  const int E = errno;
  (void)!write(Report, &E, sizeof E);
  _exit(127);
}

void CloseIf(int &Fd) {
  if (Fd >= 0) close(Fd);
  Fd = -1;
}

} // namespace

TProgramRun RunProgram(const std::vector<std::string> &Command, const std::string &Input,
                       double TimeoutSeconds, size_t OutputLimit) {
  TProgramRun Run;
  int ToChild[2], FromChild[2], Report[2];
  if (pipe2(ToChild, O_CLOEXEC) != 0 || pipe2(FromChild, O_CLOEXEC) != 0 ||
      pipe2(Report, O_CLOEXEC) != 0) {
    Run.StartProblem = Format(Tr("cannot make a pipe: {0}"), {std::strerror(errno)});
    return Run;
  }
  // The program may stop reading; its closed pipe must not end this process.
  struct sigaction Ignore {
  }, Saved{};
  Ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &Ignore, &Saved);
  const double Deadline = Now() + TimeoutSeconds;
  const pid_t Pid = fork();
  if (Pid == 0) StartChild(Command, ToChild[0], FromChild[1], Report[1]);
  close(ToChild[0]);
  close(FromChild[1]);
  close(Report[1]);
  if (Pid < 0) {
    Run.StartProblem = Format(Tr("cannot start a process: {0}"), {std::strerror(errno)});
    close(ToChild[1]);
    close(FromChild[0]);
    close(Report[0]);
    sigaction(SIGPIPE, &Saved, nullptr);
    return Run;
  }
  setpgid(Pid, Pid); // also here, so the group exists before any kill below
  int ExecError = 0;
  ssize_t Got = 0;
  while ((Got = read(Report[0], &ExecError, sizeof ExecError)) < 0 && errno == EINTR) {
  }
  close(Report[0]);
  if (Got == static_cast<ssize_t>(sizeof ExecError)) {
    Run.StartProblem = Format(Tr("cannot run '{0}': {1}"), {Command[0], std::strerror(ExecError)});
    close(ToChild[1]);
    close(FromChild[0]);
    waitpid(Pid, nullptr, 0);
    sigaction(SIGPIPE, &Saved, nullptr);
    return Run;
  }

  int InFd = ToChild[1], OutFd = FromChild[0];
  fcntl(InFd, F_SETFL, O_NONBLOCK);
  size_t Written = 0;
  if (Input.empty()) CloseIf(InFd);
  bool Reaped = false;
  int WaitStatus = 0;
  while (OutFd >= 0 || !Reaped) {
    const double Left = Deadline - Now();
    if (Left <= 0) {
      Run.TimedOut = true;
      break;
    }
    pollfd Fds[2];
    nfds_t Count = 0;
    if (OutFd >= 0) Fds[Count++] = {OutFd, POLLIN, 0};
    if (InFd >= 0) Fds[Count++] = {InFd, POLLOUT, 0};
    // Without pipes left to watch, only the end of the program is awaited: look now and then.
    const int Wait = Count == 0 || Reaped ? 20 : static_cast<int>(Left * 1000) + 1;
    const int Ready = poll(Fds, Count, std::min(Wait, 100));
    if (Ready < 0 && errno != EINTR) break;
    if (Reaped && Ready == 0) break; // ended, and nothing more comes
    for (nfds_t I = 0; I < Count && Ready > 0; ++I) {
      if (Fds[I].revents == 0) continue;
      if (Fds[I].fd == OutFd) {
        char Buffer[65536];
        const ssize_t N = read(OutFd, Buffer, sizeof Buffer);
        if (N > 0) {
          Run.Output.append(Buffer, static_cast<size_t>(N));
          if (Run.Output.size() > OutputLimit) {
            Run.Output.resize(OutputLimit);
            Run.OutputLimit = true;
          }
        } else if (N == 0 || errno != EAGAIN) {
          CloseIf(OutFd);
        }
      } else {
        const ssize_t N = write(InFd, Input.data() + Written, Input.size() - Written);
        if (N > 0) Written += static_cast<size_t>(N);
        // A program that stops reading has said all it will; its answers are judged.
        if ((N < 0 && errno != EAGAIN) || Written == Input.size()) CloseIf(InFd);
      }
    }
    if (Run.OutputLimit) break;
    if (!Reaped && waitpid(Pid, &WaitStatus, WNOHANG) == Pid) {
      Reaped = true;
      // Whatever it left running keeps the pipe open: what it printed is what there is.
      CloseIf(InFd);
    }
  }
  CloseIf(InFd);
  CloseIf(OutFd);
  kill(-Pid, SIGKILL); // the program at its limits, or what it left behind
  if (!Reaped) waitpid(Pid, &WaitStatus, 0);
  sigaction(SIGPIPE, &Saved, nullptr);
  if (Run.TimedOut || Run.OutputLimit) return Run;
  if (WIFEXITED(WaitStatus)) {
    Run.Exited = true;
    Run.Status = WEXITSTATUS(WaitStatus);
  } else if (WIFSIGNALED(WaitStatus)) {
    Run.Signal = WTERMSIG(WaitStatus);
  }
  return Run;
}
