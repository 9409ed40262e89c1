#include "cliptrace/child_guard.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

volatile sig_atomic_t GInterrupted = 0;
int GWake[2] = {-1, -1};
int GOldReaper = 0;
constexpr int Caught[] = {SIGINT, SIGTERM, SIGHUP, SIGCHLD};
struct sigaction GOld[sizeof Caught / sizeof Caught[0]];

void OnSignal(int Signal) {
  if (Signal != SIGCHLD && GInterrupted == 0) GInterrupted = Signal;
  const int Saved = errno;
  if (GWake[1] >= 0) (void)!write(GWake[1], "!", 1);
  errno = Saved;
}

struct TProcess {
  pid_t Parent;
  bool Zombie;
};

// Every process of the system with its parent, from /proc.
std::unordered_map<pid_t, TProcess> Processes() {
  std::unordered_map<pid_t, TProcess> All;
  DIR *Proc = opendir("/proc");
  if (!Proc) return All;
  while (const dirent *Entry = readdir(Proc)) {
    char *End = nullptr;
    const long Pid = std::strtol(Entry->d_name, &End, 10);
    if (*End != '\0' || Pid <= 0) continue;
    const std::string Path = "/proc/" + std::string(Entry->d_name) + "/stat";
    const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) continue;
    char Stat[512];
    const ssize_t N = read(Fd, Stat, sizeof Stat - 1);
    close(Fd);
    if (N <= 0) continue;
    Stat[N] = '\0';
    // "pid (name) state ppid ...": the name may hold anything, so read after its last ')'.
    const std::string_view Text(Stat, static_cast<size_t>(N));
    const size_t Close = Text.rfind(')');
    if (Close == std::string_view::npos || Close + 4 >= Text.size()) continue;
    const char State = Text[Close + 2];
    const long Parent = std::strtol(Stat + Close + 4, nullptr, 10);
    All[static_cast<pid_t>(Pid)] = {static_cast<pid_t>(Parent), State == 'Z'};
  }
  closedir(Proc);
  return All;
}

// The live processes below this one, parents before their children.
std::vector<pid_t> LiveDescendants() {
  const auto All = Processes();
  std::unordered_multimap<pid_t, pid_t> Children;
  for (const auto &[Pid, P] : All) Children.emplace(P.Parent, Pid);
  std::vector<pid_t> Found, Live;
  Found.push_back(getpid());
  for (size_t I = 0; I < Found.size(); ++I) {
    const auto [From, To] = Children.equal_range(Found[I]);
    for (auto It = From; It != To; ++It) {
      Found.push_back(It->second);
      if (!All.at(It->second).Zombie) Live.push_back(It->second);
    }
  }
  return Live;
}

void ReapAll() {
  int Status = 0;
  while (waitpid(-1, &Status, WNOHANG) > 0) {
  }
}

// Whether any process is this one's child. A descendant whose parent died came to this one, the
// subreaper, so without children there are no descendants at all, and /proc need not be read.
bool HasChildren() {
  siginfo_t Info{};
  return waitid(P_ALL, 0, &Info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

} // namespace

double MonotonicSeconds() {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) / 1e9;
}

TChildGuard::TChildGuard() {
  GInterrupted = 0; // a check earlier in this process, in the tests, was interrupted or not
  if (pipe2(GWake, O_CLOEXEC | O_NONBLOCK) != 0) GWake[0] = GWake[1] = -1;
  prctl(PR_GET_CHILD_SUBREAPER, &GOldReaper);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  struct sigaction Action {};
  Action.sa_handler = OnSignal;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_NOCLDSTOP; // no SA_RESTART: a wait in poll or read ends at once
  for (size_t I = 0; I < std::size(Caught); ++I) sigaction(Caught[I], &Action, &GOld[I]);
}

TChildGuard::~TChildGuard() {
  EndDescendants(1.0);
  for (size_t I = 0; I < std::size(Caught); ++I) sigaction(Caught[I], &GOld[I], nullptr);
  prctl(PR_SET_CHILD_SUBREAPER, GOldReaper);
  for (int &Fd : GWake) {
    if (Fd >= 0) close(Fd);
    Fd = -1;
  }
}

int TChildGuard::WakeFd() {
  return GWake[0];
}

void TChildGuard::Drain() {
  char Buffer[64];
  while (GWake[0] >= 0 && read(GWake[0], Buffer, sizeof Buffer) > 0) {
  }
}

int TChildGuard::Interrupted() {
  return GInterrupted;
}

int LastInterruption() {
  return GInterrupted;
}

void TChildGuard::EndDescendants(double Seconds) {
  const double Deadline = MonotonicSeconds() + Seconds;
  // A killed process's children come to this one, the subreaper, and are found next round.
  for (;;) {
    ReapAll();
    if (!HasChildren()) return;
    const std::vector<pid_t> Live = LiveDescendants();
    if (Live.empty() || MonotonicSeconds() > Deadline) break;
    for (const pid_t Pid : Live) kill(Pid, SIGKILL);
    const timespec Pause{0, 1000000};
    nanosleep(&Pause, nullptr);
  }
  ReapAll();
}
