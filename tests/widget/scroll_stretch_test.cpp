// The desktop backend's scrolled form and stretched pictures, on a small form of their own: the
// client scrolls only where it is smaller than the controls need, the form still hears its
// keys first and a control that takes the focus is scrolled into view; a picture shown smaller
// than its bitmap averages the pixels each screen pixel covers, one shown larger shows blocks,
// and a press on either enters the picture pixel shown under it.
#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/qt/qt_widget.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// 300 x 200 of controls: a picture, a label beside it and two buttons below, 8 from the edges.
constexpr const char *Layout = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TScrollForm</class>
 <widget class="QWidget" name="Scrolled">
  <property name="geometry"><rect><x>10</x><y>10</y><width>300</width><height>200</height></rect></property>
  <property name="AutoScroll" stdset="0"><bool>true</bool></property>
  <widget class="TImage" name="Picture">
   <property name="geometry"><rect><x>8</x><y>8</y><width>100</width><height>50</height></rect></property>
  </widget>
  <widget class="TLabel" name="Words">
   <property name="geometry"><rect><x>116</x><y>8</y><width>176</width><height>50</height></rect></property>
  </widget>
  <widget class="TButton" name="Top">
   <property name="geometry"><rect><x>8</x><y>66</y><width>80</width><height>25</height></rect></property>
  </widget>
  <widget class="TButton" name="Low">
   <property name="geometry"><rect><x>8</x><y>167</y><width>80</width><height>25</height></rect></property>
  </widget>
 </widget>
 <connections>
  <connection><sender>Scrolled</sender><signal>OnKeyDown()</signal><receiver>Scrolled</receiver><slot>Keys()</slot></connection>
 </connections>
</ui>
)";

class TScrollForm : public TForm {
public:
  TImage *Picture = nullptr;
  TLabel *Words = nullptr;
  TButton *Top = nullptr, *Low = nullptr;
  std::vector<unsigned short> Heard;
  explicit TScrollForm(TComponent *Owner) : TForm(Owner) {}
  std::string ClassName() const override { return "TScrollForm"; }

protected:
  void Publish(TPublished &P) override {
    P.Component("Picture", Picture);
    P.Component("Words", Words);
    P.Component("Top", Top);
    P.Component("Low", Low);
    P.Handler("Keys", [this](TObject *, unsigned short &Key, TShiftState) {
      Heard.push_back(Key);
      Key = 0;
    });
  }
  std::string_view StoredLayout() const override { return Layout; }
};

class ScrollStretchTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form = std::make_unique<TScrollForm>(nullptr);
    Form->Create();
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Form)));
  }
  QScrollArea *Area() const { return WidgetOf(*Form)->findChild<QScrollArea *>(); }
  // The form's client as the screen would show it.
  QImage Shown() const {
    QApplication::processEvents();
    return WidgetOf(*Form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<TScrollForm> Form;
};

TEST_F(ScrollStretchTest, ScrollsOnlyWhereTooSmallHearsItsKeysAndFollowsTheFocus) {
  ASSERT_NE(Area(), nullptr);
  EXPECT_EQ(Form->ContentWidth(), 300);
  EXPECT_EQ(Form->ContentHeight(), 200);
  EXPECT_EQ(Area()->widget()->size(), QSize(300, 200));
  EXPECT_FALSE(Area()->verticalScrollBar()->isVisible());
  EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible());
  Form->SetClientSize(300, 120);
  QApplication::processEvents();
  EXPECT_TRUE(Area()->verticalScrollBar()->isVisible());
  EXPECT_EQ(Area()->verticalScrollBar()->value(), 0);
  // The buttons' parent is the content, yet the form sees Space first.
  QWidget *Low = WidgetOf(*Form->Low);
  WidgetOf(*Form)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form)));
  WidgetOf(*Form->Top)->setFocus();
  QTest::keyClick(WidgetOf(*Form->Top), Qt::Key_Space);
  EXPECT_EQ(Form->Heard, std::vector<unsigned short>{vkSpace});
  // Tab onto the button below the fold scrolls it into view.
  QTest::keyClick(WidgetOf(*Form)->windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Low);
  QApplication::processEvents();
  const QPoint InView = Low->mapTo(Area()->viewport(), QPoint(0, 0));
  EXPECT_GE(InView.y(), 0);
  EXPECT_LE(InView.y() + Low->height(), Area()->viewport()->height());
  // A control moved further out makes the content grow with it.
  Form->Low->SetBounds(8, 300, 80, 25);
  EXPECT_EQ(Area()->widget()->size(), QSize(300, 333));
}

// Bitmap columns alternate black and white; rows are all alike.
void Stripes(TImage &Picture) {
  TCanvas *C = Picture.Canvas();
  for (int X = 0; X < Picture.PictureWidth(); ++X) {
    C->Brush.Color = X % 2 ? clWhite : clBlack;
    C->FillRect({X, 0, X + 1, Picture.PictureHeight()});
  }
}

TEST_F(ScrollStretchTest, ShrunkAveragesEnlargedShowsBlocksAndPressesLandOnWhatIsShown) {
  std::vector<TPoint> Entered;
  Form->Picture->OnMouseDown = [&Entered](TObject *, TMouseButton, TShiftState, int X, int Y) {
    Entered.push_back({X, Y});
  };
  const auto PressAt = [this](int X, int Y) { // on the form's client
    QTest::mouseClick(WidgetOf(*Form)->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(X, Y));
  };
  // 200 x 100 picture pixels on 100 x 50: each screen pixel covers a black and a white one.
  Form->Picture->SetPictureSize(200, 100);
  Stripes(*Form->Picture);
  QImage S = Shown();
  for (const int X : {8, 40, 107}) {
    const QRgb C = S.pixel(X, 30);
    EXPECT_NEAR(qRed(C), 128, 8) << X;
    EXPECT_EQ(qRed(C), qBlue(C));
  }
  PressAt(8 + 10, 8 + 10);
  PressAt(8 + 99, 8 + 49);
  // 50 x 25 on 100 x 50: blocks of 2 x 2 of one picture pixel.
  Form->Picture->SetPictureSize(50, 25);
  Stripes(*Form->Picture);
  S = Shown();
  for (int X = 0; X < 100; ++X)
    EXPECT_EQ(S.pixel(8 + X, 30) & 0xFFFFFF, (X / 2) % 2 ? 0xFFFFFFu : 0u) << X;
  PressAt(8 + 11, 8 + 11);
  PressAt(8 + 99, 8 + 49);
  PressAt(8 + 100, 8 + 10); // just past its right edge
  EXPECT_EQ(Entered, (std::vector<TPoint>{{20, 20}, {198, 98}, {5, 5}, {49, 24}}));
}

} // namespace
