// The pen that outlines shapes and draws lines: always one pixel wide.
#pragma once

#include "platform/color.h"

enum TPenStyle { psSolid, psDot };

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
};
