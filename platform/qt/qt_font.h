// The Qt font for a canvas font; shared by the canvas and the controls (platform-internal).
#pragma once

#include "platform/font.h"

#include <QFont>

QFont ToQFont(const TFont &Font);
