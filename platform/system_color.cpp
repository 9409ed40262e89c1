/*
 * Fixed opaque colours per role; every other role answers the button face.
 */
#include "platform/system_color.h"

uint32_t DefaultSystemColor(TSystemColor Role) {
  switch (Role) {
  case TSystemColor::BtnShadow:
    return 0xFF9F9F9Fu;
  case TSystemColor::WindowText:
    return 0xFF000000u;
  default:
    return 0xFFEFEFEFu; // BtnFace
  }
}
