// A fresh headless backend with the form created and shown and the last point back at (0, 0),
// for the tests of the form and of what watches it.
#pragma once

#include "platform/headless/headless.h"
#include "window/main_form.h"

#include <gtest/gtest.h>

#include <memory>

class THeadlessFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    HeadlessReset();
    LastPoint = {0, 0};
    Form = std::make_unique<TForm1>(nullptr);
    Form->Create();
    Form->Show();
  }

  std::unique_ptr<TForm1> Form;
};
