// The practice view on the desktop backend, from the keyboard alone: the answer field has the
// focus, typed answers and Enter check them, Tab reaches the choices and Space presses one,
// which gives the focus back to the field; the hidden choices are passed by; the data of the
// question and the feedback are on their widgets.
#include "platform/qt/qt_widget.h"
#include "trace/practice_answer.h"
#include "window/practice_view.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class PracticeViewWidgetTest : public ::testing::Test {
protected:
  void SetUp() override {
    View = std::make_unique<TPracticeView>(nullptr);
    View->Create();
    View->Start(7);
    View->Show();
    Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  }
  void TearDown() override { View.reset(); }

  QWidget *Window() const { return WidgetOf(*View); }
  QWidget *Field() const { return WidgetOf(*View->PracticeAnswer); }
  std::string Data(const TControl &Control, const char *Name) const {
    return WidgetOf(Control)
        ->property((std::string("data-") + Name).c_str())
        .toString()
        .toStdString();
  }
  // Typed where the focus is, then Enter, as a user would.
  void Type(const std::string &Text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(Text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }

  std::unique_ptr<TPracticeView> View;
};

TEST_F(PracticeViewWidgetTest, ASegmentFromTheKeyboardAlone) {
  EXPECT_EQ(Window()->windowTitle().toStdString(), "Practice");
  EXPECT_EQ(QApplication::focusWidget(), Field());
  while (View->Session().Trace().Passes.empty()) {
    QTest::keyClick(Field(), Qt::Key_Tab);
    // The choices are hidden at the codes: Tab goes on to "Show answer", then "Next segment".
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*View->PracticeShow));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*View->PracticeNext));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), Field());
  }
  Type("0000 0000"); // not the codes of a segment with passes
  EXPECT_EQ(Data(*View->PracticeFeedback, "result"), "wrong");
  EXPECT_EQ(static_cast<QLineEdit *>(Field())->selectedText().toStdString(), "0000 0000");
  while (!View->Session().Done()) {
    const TPracticeQuestion &Q = View->Session().Question();
    EXPECT_EQ(Data(*View->PracticeQuestion, "kind"), QuestionKindName(Q.Kind));
    const std::vector<TPracticeAnswer> Options = Choices(Q.Kind);
    size_t Right = Options.size();
    for (size_t I = 0; I < Options.size(); ++I)
      if (SameAnswer(Options[I], Q.Right)) Right = I;
    if (Right < Options.size()) {
      // Tab to the right choice's button, Space presses it.
      for (size_t I = 0; I <= Right; ++I) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      auto *Button = qobject_cast<QPushButton *>(QApplication::focusWidget());
      ASSERT_NE(Button, nullptr);
      EXPECT_EQ(Button->text().toStdString(),
                std::to_string(Right + 1) + " " + PracticeAnswerWords(Options[Right]));
      QTest::keyClick(Button, Qt::Key_Space);
      EXPECT_EQ(QApplication::focusWidget(), Field());
    } else {
      static_cast<QLineEdit *>(Field())->clear();
      Type(PracticeAnswerText(Q.Right));
    }
    EXPECT_EQ(Data(*View->PracticeFeedback, "result"), "right");
  }
  EXPECT_EQ(Data(*View->PracticeScore, "finished"), "1");
  EXPECT_EQ(Data(*View->PracticeScore, "right"), "0"); // the wrong codes
  const std::string Segment = Data(*View->PracticeQuestion, "segment");
  Type("");
  EXPECT_NE(Data(*View->PracticeQuestion, "segment"), Segment);
}

} // namespace
