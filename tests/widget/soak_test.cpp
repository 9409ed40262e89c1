// A long lecture: 100,000 presses of every kind on one form. Afterwards the program still draws
// exactly as a fresh one does, and its memory has stopped growing.
#include "tests/widget/form_fixture.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace {

long ResidentKb() {
  std::ifstream Statm("/proc/self/statm");
  long Pages = 0, Resident = 0;
  Statm >> Pages >> Resident;
  return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST_F(FormTest, HundredThousandPressesLeaveTheProgramAsItWas) {
  const std::vector<uint32_t> Start = Pixels();
  std::mt19937 Rng(99);
  // Window positions around the picture (8 .. 576), short of the buttons from 584 on: a left
  // press on "Ok" would close the window.
  std::uniform_int_distribution<int> X(-30, 583), Y(-30, 440), Far(-6000, 6000);
  const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  const Qt::KeyboardModifiers Modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::ShiftModifier | Qt::ControlModifier};
  int Entered = 0;
  Form->Image1->OnMouseDown = [&, Handler = Form->Image1->OnMouseDown](auto... Args) {
    ++Entered;
    Handler(Args...);
  };
  constexpr int Total = 100000;
  long RssAfterFirst = 0;
  int Presses = 0;
  while (Presses < Total) {
    const QPoint At(X(Rng), Y(Rng));
    if (Presses % 50 == 49) { // captured: a left press held, a right press far away
      QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(8 + 200, 8 + 150));
      QTest::mousePress(Handle(), Qt::RightButton, {}, QPoint(Far(Rng), Far(Rng)));
      QTest::mouseRelease(Handle(), Qt::RightButton, {}, QPoint(0, 0));
      QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(8 + 200, 8 + 150));
      Presses += 2;
    } else if (Presses % 7 == 6) {
      QTest::mouseDClick(Handle(), Qt::LeftButton, {}, At);
      Presses += 2;
    } else {
      const Qt::MouseButton B = Buttons[Presses % 3];
      const Qt::KeyboardModifiers M = Modifiers[(Presses / 3) % 4];
      QTest::mousePress(Handle(), B, M, At);
      QTest::mouseRelease(Handle(), B, M, At);
      ++Presses;
    }
    if (Presses % 1000 < 2) Form->Button2->Click();
    if (Presses % 100 < 2) QApplication::processEvents(); // let the repaints reach the screen
    if (!RssAfterFirst && Presses >= 10000) RssAfterFirst = ResidentKb();
  }
  QApplication::processEvents();
  const long RssAtEnd = ResidentKb();
  std::printf("soak: %d presses, %d points entered (the rest beside the picture); resident "
              "memory %ld kB after the first 10,000, %ld kB at the end (%+ld kB)\n",
              Presses, Entered, RssAfterFirst, RssAtEnd, RssAtEnd - RssAfterFirst);
  EXPECT_GT(Entered, Total * 7 / 10); // the picture covers about 79% of where presses land
  EXPECT_LT(RssAtEnd - RssAfterFirst, 1024);

  // "Clear" still gives the starting picture, and the next press draws what it draws on a
  // fresh form whose last point is the same.
  EXPECT_TRUE(Form->Visible());
  Form->Button2->Click();
  EXPECT_EQ(Pixels(), Start);
  const TPoint Last = LastPoint;
  Press(321, 123);
  const std::vector<uint32_t> Worn = Pixels();
  TearDown();
  SetUp();
  LastPoint = Last;
  Press(321, 123);
  EXPECT_EQ(Pixels(), Worn);
}

} // namespace
