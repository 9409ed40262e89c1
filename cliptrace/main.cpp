#include "cliptrace/child_guard.h"
#include "cliptrace/cli.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int Argc, char **Argv) {
  // A closed standard stream is held by /dev/null opened the wrong way round: using it then
  // fails as the closed one would (EBADF), and no file opened later takes its number.
  for (int Fd = 0; Fd <= 2; ++Fd)
    if (fcntl(Fd, F_GETFD) < 0) {
      const int Held = open("/dev/null", Fd == 0 ? O_WRONLY : O_RDONLY);
      if (Held >= 0 && Held != Fd) {
        dup2(Held, Fd);
        close(Held);
      }
    }
  StartTranslation();
  const std::vector<std::string> Args(Argv + 1, Argv + Argc);
  TFdSource In(0, Tr("standard input"));
  TFdSink Out(1);
  const int Status = RunClipTrace(Args, In, Out, std::cerr);
  // Interrupted: its programs are ended; now it ends as the signal would have ended it, so that
  // a shell's loop over a class stops too.
  if (const int Signal = LastInterruption()) {
    signal(Signal, SIG_DFL);
    raise(Signal);
  }
  return Status;
}
