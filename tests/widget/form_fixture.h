// A fresh main form for each test, shown headless, with its picture at hand.
#pragma once

#include "platform/qt/qt_widget.h"
#include "window/main_form.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Builds, shows and destroys a new TForm1 around each test, so no picture, focus or handler set by
// one test reaches the next.
class FormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // LastPoint is not the form's own, so it is reset here before each new form.
    LastPoint = {0, 0};
    Form = std::make_unique<TForm1>(nullptr);
    Form->Create();
    Form->Show();
    Window()->activateWindow();
    // Presses go through the window handle, which needs the window exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  }
  void TearDown() override { Form.reset(); }

  QWidget *Window() const { return WidgetOf(*Form); }
  QWindow *Handle() const { return Window()->windowHandle(); }
  const TBitmap &Picture() const { return *Form->Image1->Picture(); }
  uint32_t At(int X, int Y) const { return Picture().Pixel(X, Y); }
  std::vector<uint32_t> Pixels() const {
    const TBitmap &B = Picture();
    return {B.Bits(), B.Bits() + static_cast<size_t>(B.Width()) * B.Height()};
  }
  // A press on the picture, sent through the window as the toolkit routes real input.
  void Press(int X, int Y, Qt::MouseButton Button = Qt::LeftButton,
             Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    // The picture's widget sits at (8, 8) in the window, so picture pixel (X, Y) is window point
    // (8 + X, 8 + Y).
    QTest::mousePress(Handle(), Button, Modifiers, QPoint(8 + X, 8 + Y));
    QTest::mouseRelease(Handle(), Button, Modifiers, QPoint(8 + X, 8 + Y));
  }

  std::unique_ptr<TForm1> Form;
};

inline constexpr uint32_t Pixel(TColor C) {
  // Turns a TColor, red in its low byte, into an opaque ARGB pixel with red in bits 16 to 23:
  // 0x0000FF gives 0xFFFF0000.
  return 0xFF000000u | (C & 0xFF) << 16 | (C & 0xFF00) | (C >> 16 & 0xFF);
}
inline constexpr uint32_t White = Pixel(clWhite), Black = Pixel(clBlack), Cream = Pixel(clCream),
                          Red = Pixel(clRed), Blue = Pixel(clBlue);
