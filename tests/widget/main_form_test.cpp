// The window: its layout, the starting picture, "Clear", "Ok" and the keyboard.
#include "platform/qt/qt_widget.h"
#include "tests/widget/form_fixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QTimer>

#include <string>

namespace {

// Where the starting picture must be what colour, from the rules alone; 0 inside the label's
// cell, which holds antialiased text.
uint32_t Expected(int X, int Y) {
  if (X == 0 || Y == 0 || X == 568 || Y == 400) return ColorToPixel(clBtnShadow);
  const bool InArea = X >= 50 && X <= 518 && Y >= 50 && Y <= 350;
  if (!InArea) return White;
  if (X == 50 || X == 518 || Y == 50 || Y == 350) return Black;
  if (X >= 60 && X < 161 && Y >= 60 && Y < 73) return 0;
  return Cream;
}

TEST_F(FormTest, LayoutGivesTheWindowItsPlaceSizeAndControls) {
  EXPECT_EQ(Form->Caption(), "Form1");
  EXPECT_EQ(Window()->size(), QSize(668, 420));
  EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize()); // not resizable
  EXPECT_FALSE(Window()->windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(Form->Left(), 193);
  EXPECT_EQ(Form->Top(), 114);
  EXPECT_EQ(WidgetOf(*Form->Image1)->geometry(), QRect(8, 8, 569, 401));
  EXPECT_EQ(WidgetOf(*Form->Button1)->geometry(), QRect(584, 8, 75, 25));
  EXPECT_EQ(WidgetOf(*Form->Button2)->geometry(), QRect(584, 48, 75, 25));
  EXPECT_EQ(Form->Button1->Caption(), "Ok");
  EXPECT_EQ(Form->Button2->Caption(), "Clear");
  EXPECT_EQ(Form->Button1->TabOrder, 0);
  EXPECT_EQ(Form->Button2->TabOrder, 1);
  EXPECT_EQ(Form->VisibleArea, (TRect{50, 50, 519, 351}));
  for (auto *B : {Form->Button1, Form->Button2}) {
    auto *Push = static_cast<QPushButton *>(WidgetOf(*B));
    EXPECT_FALSE(Push->isDefault() || Push->autoDefault()) << B->Caption();
  }
}

// What a screen reader is told: the picture by its name and purpose, the buttons by caption.
TEST_F(FormTest, ControlsHaveAccessibleNames) {
  const auto Name = [](QWidget *W, QAccessible::Text T = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(W)->text(T);
  };
  EXPECT_EQ(Name(WidgetOf(*Form->Image1)), "Visible area picture");
  EXPECT_TRUE(Name(WidgetOf(*Form->Image1), QAccessible::Description).contains("dotted red"));
  EXPECT_EQ(Name(WidgetOf(*Form->Button1)), "Ok");
  EXPECT_EQ(Name(WidgetOf(*Form->Button2)), "Clear");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(*Form->Button1))->role(),
            QAccessible::Button);
}

TEST_F(FormTest, StartingPictureFollowsTheRulesPixelForPixel) {
  ASSERT_EQ(Picture().Width(), 569);
  ASSERT_EQ(Picture().Height(), 401);
  for (int Y = 0; Y < 401; ++Y)
    for (int X = 0; X < 569; ++X)
      if (const uint32_t Want = Expected(X, Y)) {
        ASSERT_EQ(At(X, Y), Want) << X << ", " << Y;
      }
  // The label: dark ink on cream, inside its cell and starting just right of (60, 60).
  int InkLeft = 1000, InkTop = 1000, InkRight = -1, InkBottom = -1;
  for (int Y = 60; Y < 73; ++Y)
    for (int X = 60; X < 161; ++X)
      if (qGray(At(X, Y)) < 128) {
        InkLeft = std::min(InkLeft, X), InkTop = std::min(InkTop, Y);
        InkRight = std::max(InkRight, X), InkBottom = std::max(InkBottom, Y);
      }
  EXPECT_GE(InkLeft, 60);
  EXPECT_LE(InkLeft, 62);
  EXPECT_GE(InkTop, 60);
  EXPECT_LE(InkTop, 63);
  EXPECT_GT(InkRight, 150); // fifteen characters run about a hundred pixels
  EXPECT_LE(InkBottom, 72);
  // What FormCreate leaves for the next marker.
  const TCanvas *Canvas = Form->Image1->Canvas();
  EXPECT_EQ(Canvas->Pen.Color, clBlack);
  EXPECT_EQ(Canvas->Pen.Style, psSolid);
  EXPECT_EQ(Canvas->Brush.Color, clCream);
}

TEST_F(FormTest, ClearRestoresTheStartingPictureAndKeepsTheLastPoint) {
  const std::vector<uint32_t> Start = Pixels();
  Form->Button2->Click(); // before any point: the same picture
  EXPECT_EQ(Pixels(), Start);
  for (auto [X, Y] : {std::pair{100, 100}, {560, 390}, {3, 200}, {300, 20}}) Press(X, Y);
  ASSERT_NE(Pixels(), Start);
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(584 + 30, 48 + 12));
  EXPECT_EQ(Pixels(), Start);
  EXPECT_EQ(LastPoint, (TPoint{300, 20}));
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Color, clBlack);
}

// Run the event loop as the program does, do something inside it, and return how it ended:
// 0 when closing the last window ended it, -1 when it had to be stopped.
template <class Action> int RunUntilQuit(Action Act) {
  QTimer::singleShot(0, Act);
  QTimer Guard;
  Guard.setSingleShot(true);
  QObject::connect(&Guard, &QTimer::timeout, [] { QApplication::exit(-1); });
  Guard.start(5000);
  return QApplication::exec();
}

TEST_F(FormTest, OkAndTheCloseBoxEndTheProgram) {
  EXPECT_EQ(RunUntilQuit(
                [&] { QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(584 + 30, 8 + 12)); }),
            0);
  EXPECT_FALSE(Form->Visible());
  // The window manager's close request takes the same way out.
  Form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  EXPECT_EQ(RunUntilQuit([&] { Handle()->close(); }), 0);
  EXPECT_FALSE(Form->Visible());
}

// Keys as the user meets them: Ok focused at start, Enter and Space press the focused button,
// Tab, Shift+Tab and arrows move between the two, Escape does nothing.
TEST_F(FormTest, KeyboardActsOnTheFocusedButtonOnly) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  QWidget *Ok = WidgetOf(*Form->Button1), *Clear = WidgetOf(*Form->Button2);
  EXPECT_EQ(QApplication::focusWidget(), Ok);
  QTest::keyClick(Handle(), Qt::Key_Escape);
  EXPECT_TRUE(Form->Visible());
  struct Move {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QWidget *Then;
  } Moves[] = {{Qt::Key_Tab, {}, Clear},   {Qt::Key_Backtab, Qt::ShiftModifier, Ok},
               {Qt::Key_Right, {}, Clear}, {Qt::Key_Left, {}, Ok},
               {Qt::Key_Down, {}, Clear},  {Qt::Key_Up, {}, Ok}};
  for (const Move &M : Moves) {
    QTest::keyClick(Handle(), M.Key, M.Modifiers);
    EXPECT_EQ(QApplication::focusWidget(), M.Then) << QTest::toString(M.Key);
  }
  // A press on the picture leaves the focus where it is.
  Press(100, 100);
  EXPECT_EQ(QApplication::focusWidget(), Ok);
  // Clicking "Clear" moves the focus there; Enter and Space then repaint instead of closing.
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(584 + 30, 48 + 12));
  EXPECT_EQ(QApplication::focusWidget(), Clear);
  Press(200, 200);
  QTest::keyClick(Handle(), Qt::Key_Return);
  EXPECT_TRUE(Form->Visible());
  EXPECT_EQ(At(200, 200), Cream); // the marker is gone
  Press(200, 200);
  QTest::keyClick(Handle(), Qt::Key_Space);
  EXPECT_EQ(At(200, 200), Cream);
  QTest::keyClick(Handle(), Qt::Key_Enter); // the keypad's Enter too
  EXPECT_TRUE(Form->Visible());
  QTest::keyClick(Handle(), Qt::Key_Tab);
  QTest::keyClick(Handle(), Qt::Key_Return);
  EXPECT_FALSE(Form->Visible());
}

TEST_F(FormTest, SpaceAtStartCloses) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  QTest::keyClick(Handle(), Qt::Key_Space);
  EXPECT_FALSE(Form->Visible());
}

} // namespace
