#include "platform/web/web_native.h"

// The page has no desktop palette to ask: the desktop toolkit's default one.
uint32_t NativeSystemColor(TColor C) {
  return DefaultSystemColor(C);
}
