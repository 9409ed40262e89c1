#include "platform/bitmap.h"

#include <algorithm>

// A new bitmap is white, as a new picture is on screen before anything is drawn on it.
TBitmap::TBitmap(int Width, int Height)
    : FWidth(std::max(Width, 0)), FHeight(std::max(Height, 0)),
      FBits(static_cast<size_t>(FWidth) * FHeight, 0xFFFFFFFFu) {}
