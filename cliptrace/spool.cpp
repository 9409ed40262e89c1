#include "cliptrace/spool.h"

#include "trace/text_io.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t BufferBytes = 65536;

// Unnamed from the start where the file system allows it; closed on exec, so that no program a
// check runs can write into a report.
int OpenTemporary() {
  const char *Dir = std::getenv("TMPDIR");
  if (!Dir || !*Dir) Dir = "/tmp";
  int Fd = open(Dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (Fd >= 0) return Fd;
  std::string Name = std::string(Dir) + "/cliptrace-XXXXXX";
  Fd = mkostemp(Name.data(), O_CLOEXEC);
  if (Fd >= 0) unlink(Name.c_str());
  return Fd;
}

bool WriteAll(int Fd, const char *Data, size_t Size) {
  while (Size > 0) {
    const ssize_t N = write(Fd, Data, Size);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Data += N;
    Size -= static_cast<size_t>(N);
  }
  return true;
}

} // namespace

TSpool::~TSpool() {
  if (FFd >= 0) close(FFd);
}

void TSpool::Spill() {
  if (FNoFile || FBuffer.empty()) return;
  if (FFd < 0) FFd = OpenTemporary();
  if (FFd < 0 || !WriteAll(FFd, FBuffer.data(), FBuffer.size())) {
    // Kept in memory from here on, after what reached the file whole.
    if (FFd >= 0 && ftruncate(FFd, static_cast<off_t>(FInFile)) != 0) {
      close(FFd);
      FFd = -1;
    }
    FNoFile = true;
    return;
  }
  FInFile += FBuffer.size();
  FBuffer.clear();
}

void TSpool::Put(std::string_view Text) {
  FBuffer.append(Text);
  FSize += Text.size();
  if (FBuffer.size() >= BufferBytes) Spill();
}

void TSpool::MoveTo(TOutput &Out) {
  if (FFd >= 0 && lseek(FFd, 0, SEEK_SET) == 0) {
    std::string Block(BufferBytes, '\0');
    ssize_t N = 0;
    while (!Out.Failed() &&
           ((N = read(FFd, Block.data(), Block.size())) > 0 || (N < 0 && errno == EINTR)))
      if (N > 0) Out.Put({Block.data(), static_cast<size_t>(N)});
  }
  if (FFd >= 0) close(FFd);
  FFd = -1;
  FInFile = 0;
  Out.Put(FBuffer);
  FBuffer.clear();
  FSize = 0;
  FNoFile = false;
}
