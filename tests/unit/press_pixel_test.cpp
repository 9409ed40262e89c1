// Where a press on the page lands, as the browser backend enters it.
#include "platform/web/press_pixel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each case passes one double to PressPixel. The expected pixel is the floor of the position, held
// within plus or minus 1000000000, and NaN gives 0. For example, -0.25 floors to -1, where
// truncation would give 0.
TEST(PressPixel, FloorOfThePositionWithinTheBound) {
  const double Inf = std::numeric_limits<double>::infinity();
  const struct {
    double Position;
    int Pixel;
    const char *Why;
  } Cases[] = {
      {100.0, 100, "a whole pixel is itself"},
      {100.99, 100, "a fraction lands on the pixel it is in, not the nearest one"},
      {-0.25, -1, "left of the picture's first column is column -1, not 0"},
      {-196.5, -197, "captured presses far outside stay outside"},
      {3e9, 1000000000, "beyond any screen: held at the bound"},
      {-3e9, -1000000000, "and on the other side"},
      {Inf, 1000000000, "an infinite position is held at the bound too"},
      {std::numeric_limits<double>::quiet_NaN(), 0, "not a number is no position: 0"},
  };
  // The Why text goes into the failure message, so a failing row names its own case.
  for (const auto &C : Cases) EXPECT_EQ(PressPixel(C.Position), C.Pixel) << C.Why;
}

} // namespace
