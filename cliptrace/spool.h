// Text kept aside in an unnamed temporary file, so that a report can be written in its own
// order while memory stays flat however long it grows: the score comes first, though it is
// known only at the end. Where no temporary file can be made, the text is kept in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TOutput;

class TSpool {
public:
  TSpool() = default;
  ~TSpool();
  TSpool(const TSpool &) = delete;
  TSpool &operator=(const TSpool &) = delete;

  void Put(std::string_view Text);
  bool Empty() const { return FSize == 0; }
  // Everything put, in order, to Out; the spool is then empty.
  void MoveTo(TOutput &Out);

private:
  void Spill();
  int FFd = -1;         // the file, once the buffer first fills
  size_t FInFile = 0;   // bytes written to it
  bool FNoFile = false; // none could be made: everything stays in FBuffer
  std::string FBuffer;
  size_t FSize = 0;
};
