// The pass view on the desktop backend: the keys reach the view before its focused button
// (a used Space clicks nothing), Play steps on a real timer, the labels show the step's lines
// with the outline's line in bold, and real presses on the form's window reach the view.
#include "tests/widget/form_fixture.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/pass_view.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include <memory>

namespace {

class PassViewWidgetTest : public FormTest {
protected:
  void SetUp() override {
    FormTest::SetUp();
    View = std::make_unique<TPassView>(nullptr);
    View->Create();
    View->Watch(*Form);
    View->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*View)));
  }
  void TearDown() override {
    View.reset();
    FormTest::TearDown();
  }
  QWidget *Focused() const { return WidgetOf(*View->PassFirst); }

  std::unique_ptr<TPassView> View;
};

TEST_F(PassViewWidgetTest, KeysStepBeforeTheFocusedButtonAndPlayRunsOnTheTimer) {
  Press(560, 395); // from (0, 0): passes on two edges
  ASSERT_GT(View->StepCount(), 3u);
  const std::vector<std::string> Texts =
      TraceStepTexts(TraceClipSegment({{0, 0}, {560, 395}}, WindowVisibleArea));
  Focused()->setFocus();
  QTest::keyClick(Focused(), Qt::Key_Right);
  EXPECT_EQ(View->Step(), 1u);
  QTest::keyClick(Focused(), Qt::Key_End);
  EXPECT_EQ(View->Step(), View->StepCount() - 1);
  QTest::keyClick(Focused(), Qt::Key_Left);
  QTest::keyClick(Focused(), Qt::Key_Left);
  EXPECT_EQ(View->Step(), View->StepCount() - 3);
  EXPECT_EQ(QApplication::focusWidget(), Focused()) << "the arrows step, the focus stays";
  auto *Text = static_cast<QLabel *>(WidgetOf(*View->PassText));
  // The label's rich text holds the step's lines, escaped; its plain text is cliptrace's.
  QTextDocument Doc;
  Doc.setHtml(Text->text());
  EXPECT_EQ(Doc.toPlainText().toStdString() + "\n", Texts[View->Step()]);
  const QString Outline = static_cast<QLabel *>(WidgetOf(*View->PassOutline))->text();
  EXPECT_TRUE(Outline.contains(
      QStringLiteral("<b>") +
      QString(OutlineLineText(View->Steps().Steps[View->Step()].Outline)).toHtmlEscaped()))
      << Outline.toStdString();
  QTest::keyClick(Focused(), Qt::Key_Home);
  // Space plays, and First, which has the focus, is not clicked by it.
  View->GoTo(1);
  QTest::keyClick(Focused(), Qt::Key_Space);
  EXPECT_TRUE(View->Playing());
  EXPECT_EQ(View->Step(), 1u);
  EXPECT_TRUE(QTest::qWaitFor([this] { return View->Step() == 2; }, 5000));
  static_cast<QPushButton *>(WidgetOf(*View->PassPlay))->click();
  EXPECT_FALSE(View->Playing());
  // The main form has no key handler: its keys are its own, as without the view.
  EXPECT_FALSE(Form->OnKeyDown);
}

// Each step's lines become PassText's accessible description, which Qt reports to assistive
// technology (its update handler is not reached without a platform bridge, so the description is
// what is checked); the whole trace beside them is quiet, and the longest fits its label in the
// desktop's font, the step's lines in bold.
TEST_F(PassViewWidgetTest, EachStepIsDescribedAndTheWholeTraceFits) {
  const TSegment Long{{-100, 500}, {700, -80}}; // four passes and an exchange: the most lines
  const std::vector<std::string> Texts = TraceStepTexts(TraceClipSegment(Long, WindowVisibleArea));
  View->ShowSegment(Long, WindowVisibleArea);
  View->GoTo(3);
  const auto Lines = [](const std::string &T) {
    return QString::fromStdString(T.substr(0, T.size() - 1));
  };
  EXPECT_EQ(WidgetOf(*View->PassText)->accessibleDescription(), Lines(Texts[3]));
  EXPECT_EQ(WidgetOf(*View->PassText)->accessibleName(), QStringLiteral("The step's lines"));
  EXPECT_TRUE(WidgetOf(*View->PassTrace)->accessibleDescription().isEmpty());
  auto *Trace = static_cast<QLabel *>(WidgetOf(*View->PassTrace));
  EXPECT_LE(Trace->sizeHint().height(), Trace->height());
  // The widest line of a segment on the screen, in bold when its step is shown.
  QFont Bold = Trace->font();
  Bold.setBold(true);
  const std::string Pass =
      TraceStepTexts(TraceClipSegment({{593, 497}, {316, 131}}, WindowVisibleArea))[1];
  const size_t From = Pass.find('\n') + 1;
  const QString Widest = QString::fromStdString(Pass.substr(From, Pass.find('\n', From) - From));
  EXPECT_TRUE(Widest.startsWith(QStringLiteral("  move P1 onto the right edge"))) << Pass;
  EXPECT_LE(QFontMetrics(Bold).horizontalAdvance(Widest), Trace->width());
  EXPECT_TRUE(Trace->text().contains(QStringLiteral("<b>Pass 3: ")));
  EXPECT_FALSE(Trace->text().contains(QStringLiteral("<b>Pass 2: ")));
}

} // namespace
