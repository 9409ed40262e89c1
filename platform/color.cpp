/*
 * Turns colours into opaque 0xFFRRGGBB pixels: $00BBGGRR clCream becomes 0xFFFFFBF0.
 */
#include "platform/color.h"

uint32_t ColorToPixel(TColor C) {
  if (IsSystemColor(C)) return NativeSystemColor(SystemColorOf(C));
  const uint32_t R = C & 0xFF, G = (C >> 8) & 0xFF, B = (C >> 16) & 0xFF;
  return 0xFF000000u | R << 16 | G << 8 | B;
}
