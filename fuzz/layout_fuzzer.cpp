// Any bytes as a stored layout: the reader gives data or an ELayoutError, and nothing else (no
// other exception, no crash, no unbounded recursion or time); what it gives names its parts.
#include "platform/layout_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char *>(Data), Size);
  TLayout L;
  try {
    L = ReadLayout(Text, "TForm1");
  } catch (const ELayoutError &E) {
    if (std::string_view(E.what()).substr(0, 18) != "layout of TForm1: ") std::abort();
    return 0;
  }
  // Designer's Name(): a connection names an event and a handler, never an empty one.
  for (const TLayoutConnection &C : L.Connections)
    if (C.Event.empty() || C.Handler.empty()) std::abort();
  return 0;
}
