// The headless form with the pass view made, shown and following it, for the tests of the view.
#pragma once

#include "tests/unit/headless_fixture.h"
#include "window/pass_view.h"

#include <memory>

class THeadlessPassViewTest : public THeadlessFormTest {
protected:
  void SetUp() override {
    THeadlessFormTest::SetUp();
    View = std::make_unique<TPassView>(nullptr);
    View->Create();
    View->Show();
    View->Watch(*Form);
  }

  std::unique_ptr<TPassView> View;
};
