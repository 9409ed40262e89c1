// cliptrace's reading and writing: every mode reads its lines and writes its output through
// these, so that a failed read or write is never taken for the end of the work, a line cannot
// grow without bound, and bad input is quoted safely in messages.
#pragma once

#include "trace/translation.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Where bytes come from. Read returns the count read, 0 at the end, or -1 with Error() set.
class TByteSource {
public:
  virtual ~TByteSource() = default;
  virtual long Read(char *Buffer, size_t Size) = 0;
  virtual int Error() const = 0;        // an errno value
  virtual std::string Name() const = 0; // "standard input" or "'FILE'", for messages
};

// Where bytes go. Write returns false with Error() set when not all of them could be written.
class TByteSink {
public:
  virtual ~TByteSink() = default;
  virtual bool Write(const char *Data, size_t Size) = 0;
  virtual int Error() const = 0;
};

// A file descriptor, read or written with the system calls themselves, so their errno is kept.
class TFdSource final : public TByteSource {
public:
  TFdSource(int Fd, std::string Name, bool Owned = false);
  ~TFdSource() override;
  TFdSource(const TFdSource &) = delete;
  TFdSource &operator=(const TFdSource &) = delete;
  long Read(char *Buffer, size_t Size) override;
  int Error() const override { return FError; }
  std::string Name() const override { return FName; }

private:
  int FFd;
  std::string FName;
  bool FOwned;
  int FError = 0;
};

class TFdSink final : public TByteSink {
public:
  explicit TFdSink(int Fd) : FFd(Fd) {}
  bool Write(const char *Data, size_t Size) override;
  int Error() const override { return FError; }

private:
  int FFd;
  int FError = 0;
};

// Opens FILE for reading with the system's open; on failure returns null and sets Problem to
// "cannot open 'FILE': <reason>".
std::unique_ptr<TByteSource> OpenFileSource(const std::string &Path, std::string &Problem);

// Standard streams, for calling the command line from the tests. A failed stream gives EIO.
class TStreamSource final : public TByteSource {
public:
  explicit TStreamSource(std::istream &In) : FIn(In) {}
  long Read(char *Buffer, size_t Size) override;
  int Error() const override { return FError; }
  std::string Name() const override { return Tr("standard input"); }

private:
  std::istream &FIn;
  int FError = 0;
};

class TStreamSink final : public TByteSink {
public:
  explicit TStreamSink(std::ostream &Out) : FOut(Out) {}
  bool Write(const char *Data, size_t Size) override;
  int Error() const override { return FError; }

private:
  std::ostream &FOut;
  int FError = 0;
};

// Buffered output that stops at the first failed write: later output is dropped, and Failed()
// tells the caller to stop its work.
class TOutput {
public:
  explicit TOutput(TByteSink &Sink) : FSink(Sink) {}
  TOutput(const TOutput &) = delete;
  TOutput &operator=(const TOutput &) = delete;
  ~TOutput() = default;
  void Put(std::string_view Text);
  TOutput &operator<<(std::string_view Text) {
    Put(Text);
    return *this;
  }
  bool Flush();
  bool Failed() const { return FError != 0; }
  int Error() const { return FError; }

private:
  TByteSink &FSink;
  std::string FBuffer;
  int FError = 0;
};

// The one line for a failed write, or none for a broken pipe, which ends the work quietly as
// the default SIGPIPE would.
std::optional<std::string> WriteFailureMessage(int Error);

// Lines of at most MaxLineBytes, read in blocks so that memory stays flat however long the
// input. A UTF-8 byte-order mark at the very start is skipped. Before it waits for more input
// it flushes Output, so that a person typing points sees each answer.
class TLineReader {
public:
  static constexpr size_t MaxLineBytes = 4096;
  TLineReader(TByteSource &Source, TOutput *Output = nullptr);

  // False at the end of the input or on an error; Problem() then says which.
  bool Next(std::string &Line);
  long Number() const { return FNumber; } // of the line last returned, or the failed one
  // Empty at a clean end; otherwise the message for standard error.
  const std::string &Problem() const { return FProblem; }

private:
  bool Fill();
  TByteSource &FSource;
  TOutput *FOutput;
  std::string FBlock;
  size_t FPos = 0;
  bool FEnd = false, FStarted = false;
  long FNumber = 0;
  std::string FProblem;
};

// A token or a name as it may appear in a message, in single quotes: at most about MaxBytes of
// it, control characters, quotes and malformed UTF-8 escaped, and "..." when cut.
std::string Quote(std::string_view Text, size_t MaxBytes = 40);

// The same without the quotes, for a name or a line of a program's that stands on its own in a
// report: at most about MaxBytes of it, and "..." when cut.
std::string Escape(std::string_view Text, size_t MaxBytes);

// Splits a line into its tokens at blanks, tabs and carriage returns; a '#' starts a comment
// that runs to the end of the line.
std::string_view WithoutComment(std::string_view Line);
bool NextToken(std::string_view &Rest, std::string_view &Token);
