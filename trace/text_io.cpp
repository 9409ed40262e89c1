/*
 * Moves bytes in and out through descriptor and iostream sources and sinks. TOutput buffers output
 * and stops at the first sink error it meets. TLineReader splits input into bounded lines, skips a
 * leading UTF-8 byte-order mark, and flushes the paired output before each read. Quote and Escape
 * render arbitrary bytes as printable text, bounded in length.
 */
#include "trace/text_io.h"
#include "trace/translation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <ostream>
#include <unistd.h>

TFdSource::TFdSource(int Fd, std::string Name, bool Owned)
    : FFd(Fd), FName(std::move(Name)), FOwned(Owned) {}

TFdSource::~TFdSource() {
  // Only an owned descriptor is closed, and a failure of close is ignored.
  if (FOwned) close(FFd);
}

long TFdSource::Read(char *Buffer, size_t Size) {
  for (;;) {
    const ssize_t N = read(FFd, Buffer, Size);
    if (N >= 0) return static_cast<long>(N);
    // Interrupted reads are retried. Any other error is kept in FError and reported as -1.
    if (errno == EINTR) continue;
    FError = errno;
    return -1;
  }
}

bool TFdSink::Write(const char *Data, size_t Size) {
  while (Size > 0) {
    const ssize_t N = write(FFd, Data, Size);
    // write returning 0 is treated as EIO, so a sink that takes nothing cannot make the loop spin.
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) {
      FError = N < 0 ? errno : EIO;
      return false;
    }
    // Partial writes are continued with the rest of the data.
    Data += N;
    Size -= static_cast<size_t>(N);
  }
  return true;
}

std::unique_ptr<TByteSource> OpenFileSource(const std::string &Path, std::string &Problem) {
  // O_CLOEXEC keeps the descriptor from passing to programs started by exec.
  const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) {
    // The path in the message is escaped and cut to 256 bytes.
    Problem = Format(Tr("cannot open {0}: {1}"), {Quote(Path, 256), std::strerror(errno)});
    return nullptr;
  }
  return std::make_unique<TFdSource>(Fd, Quote(Path, 256), true);
}

long TStreamSource::Read(char *Buffer, size_t Size) {
  // A short read at end of input sets failbit but not badbit, and gcount gives what arrived, which
  // is 0 at the end.
  FIn.read(Buffer, static_cast<std::streamsize>(Size));
  if (FIn.bad()) {
    FError = EIO;
    return -1;
  }
  return static_cast<long>(FIn.gcount());
}

bool TStreamSink::Write(const char *Data, size_t Size) {
  FOut.write(Data, static_cast<std::streamsize>(Size));
  // Flushed on every write. Once FError is set it is never cleared, so later writes also report
  // failure.
  FOut.flush();
  if (!FOut) FError = EIO;
  return FError == 0;
}

void TOutput::Put(std::string_view Text) {
  // After a failure, further text is dropped silently.
  if (Failed()) return;
  FBuffer.append(Text);
  if (FBuffer.size() >= 65536) Flush();
}

bool TOutput::Flush() {
  if (Failed()) return false;
  // The buffer is cleared even when the write fails, because the error is already latched.
  if (!FBuffer.empty() && !FSink.Write(FBuffer.data(), FBuffer.size())) FError = FSink.Error();
  FBuffer.clear();
  return !Failed();
}

std::optional<std::string> WriteFailureMessage(int Error) {
  // A broken pipe gets no message: the reader has gone away.
  if (Error == EPIPE) return std::nullopt;
  return Format(Tr("cannot write to standard output: {0}"), {std::strerror(Error)});
}

TLineReader::TLineReader(TByteSource &Source, TOutput *Output) : FSource(Source), FOutput(Output) {}

bool TLineReader::Fill() {
  // Pending output reaches its sink before a read that may block.
  if (FOutput) FOutput->Flush();
  // Consumed bytes are dropped first, so FBlock holds only unread input and FPos restarts at 0.
  FBlock.erase(0, FPos);
  FPos = 0;
  char Buffer[65536];
  const long N = FSource.Read(Buffer, sizeof Buffer);
  if (N < 0) {
    FProblem = Format(Tr("cannot read {0}: {1}"), {FSource.Name(), std::strerror(FSource.Error())});
    return false;
  }
  if (N == 0) {
    FEnd = true;
    return false;
  }
  FBlock.append(Buffer, static_cast<size_t>(N));
  return true;
}

bool TLineReader::Next(std::string &Line) {
  if (!FProblem.empty()) return false;
  if (!FStarted) {
    // Reads until at least 3 bytes are held or input ends, so a byte-order mark split across reads
    // is still recognised.
    while (FBlock.size() < 3 && !FEnd && Fill()) {
    }
    if (!FProblem.empty()) return false;
    FStarted = true;
    // The mark is skipped only at the very start of the input.
    if (FBlock.compare(0, 3, "\xEF\xBB\xBF") == 0) FPos = 3;
  }
  ++FNumber;
  // Scanned lets the newline search resume after the bytes already searched once more have been
  // read.
  size_t Scanned = 0; // bytes of the line, from FPos, known to hold no newline
  for (;;) {
    const size_t Newline = FBlock.find('\n', FPos + Scanned);
    // The limit excludes the newline, so a line of exactly MaxLineBytes bytes is accepted.
    if (Newline != std::string::npos && Newline - FPos <= MaxLineBytes) {
      Line.assign(FBlock, FPos, Newline - FPos);
      FPos = Newline + 1;
      return true;
    }
    Scanned = FBlock.size() - FPos;
    // An unfinished line already past the limit fails at once. The problem is sticky and ends
    // every later call.
    if (Scanned > MaxLineBytes) {
      FProblem = Format(Tr("line {0} is longer than {1} bytes"),
                        {std::to_string(FNumber), std::to_string(MaxLineBytes)});
      return false;
    }
    if (FEnd || !Fill()) {
      // A read error, or nothing left after the last newline, ends the input. Otherwise the rest
      // is the last line.
      if (!FProblem.empty() || FPos == FBlock.size()) return false;
      Line.assign(FBlock, FPos, std::string::npos); // the last line, without its newline
      FPos = FBlock.size();
      return true;
    }
  }
}

namespace {

// The length of the well-formed UTF-8 sequence at Text[I], or 0 when it is not one.
size_t Utf8Length(std::string_view Text, size_t I) {
  const auto Lead = static_cast<unsigned char>(Text[I]);
  size_t Length = 0;
  // Lead bytes from 0xC2 up: 0xC0, 0xC1 and stray continuation bytes get no length, and so are
  // escaped byte by byte.
  if (Lead >= 0xC2 && Lead <= 0xDF)
    Length = 2;
  else if (Lead >= 0xE0 && Lead <= 0xEF)
    Length = 3;
  else if (Lead >= 0xF0 && Lead <= 0xF4)
    Length = 4;
  if (Length == 0 || I + Length > Text.size()) return 0;
  for (size_t K = 1; K < Length; ++K)
    if ((static_cast<unsigned char>(Text[I + K]) & 0xC0) != 0x80) return 0;
  // The C1 controls U+0080 to U+009F act on some terminals as ESC does.
  if (Length == 2 && Lead == 0xC2 && static_cast<unsigned char>(Text[I + 1]) < 0xA0) return 0;
  // A byte-order mark within a line shows as nothing at all.
  if (Text.substr(I, Length) == "\xEF\xBB\xBF") return 0;
  return Length;
}

void AppendHex(std::string &Out, unsigned char Byte) {
  const char *Digits = "0123456789abcdef";
  Out += "\\x";
  Out += Digits[Byte >> 4];
  Out += Digits[Byte & 15];
}

// Appends at most about MaxBytes of Text to Out, escaped; returns how many bytes were taken.
size_t AppendEscaped(std::string &Out, std::string_view Text, size_t MaxBytes, bool Quotes) {
  size_t I = 0;
  while (I < Text.size()) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    const size_t Length = Byte >= 0x80 ? Utf8Length(Text, I) : 1;
    // Stops before a sequence that would cross MaxBytes. An invalid byte counts as one byte,
    // though its escape takes four.
    if (I + (Length == 0 ? 1 : Length) > MaxBytes) break;
    if (Length > 1) {
      Out.append(Text.substr(I, Length));
      I += Length;
      continue;
    }
    ++I;
    // A backslash is always doubled, so the output reads back unambiguously. Single quotes are
    // escaped only inside Quote's quotes.
    if (Byte == '\\' || (Quotes && Byte == '\'')) {
      Out += '\\';
      Out += static_cast<char>(Byte);
    } else if (Byte == '\n') {
      Out += "\\n";
    } else if (Byte == '\t') {
      Out += "\\t";
    } else if (Byte == '\r') {
      Out += "\\r";
    } else if (Byte < 0x20 || Byte >= 0x7F) {
      AppendHex(Out, Byte);
    } else {
      Out += static_cast<char>(Byte);
    }
  }
  return I;
}

} // namespace

std::string Quote(std::string_view Text, size_t MaxBytes) {
  std::string Out = "'";
  const size_t Taken = AppendEscaped(Out, Text, MaxBytes, true);
  Out += "'";
  // When cut short, the full byte count follows the closing quote.
  if (Taken < Text.size()) Out += Format(Tr("... ({0} bytes)"), {std::to_string(Text.size())});
  return Out;
}

std::string Escape(std::string_view Text, size_t MaxBytes) {
  std::string Out;
  if (AppendEscaped(Out, Text, MaxBytes, false) < Text.size()) Out += "...";
  return Out;
}

std::string_view WithoutComment(std::string_view Line) {
  const size_t Hash = Line.find('#');
  return Hash == std::string_view::npos ? Line : Line.substr(0, Hash);
}

bool NextToken(std::string_view &Rest, std::string_view &Token) {
  // Newline is not a blank here, since lines arrive already split.
  const char *Blanks = " \t\r\v\f";
  const size_t Start = Rest.find_first_not_of(Blanks);
  if (Start == std::string_view::npos) {
    Rest = {};
    return false;
  }
  const size_t End = Rest.find_first_of(Blanks, Start);
  Token = Rest.substr(Start, End == std::string_view::npos ? End : End - Start);
  // Rest keeps the blank that ended the token, and the next call skips it.
  Rest = End == std::string_view::npos ? std::string_view{} : Rest.substr(End);
  return true;
}
