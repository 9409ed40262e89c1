#include "platform/system_color.h"

// The page has no desktop palette to ask: the desktop toolkit's default one.
uint32_t NativeSystemColor(TSystemColor Role) {
  return DefaultSystemColor(Role);
}
