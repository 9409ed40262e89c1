// The pass view on the desktop backend: the keys reach the view before its focused button
// (a used Space clicks nothing), Play steps on a real timer, the labels show the step's lines
// with the outline's line in bold, and real presses on the form's window reach the view.
#include "tests/widget/pass_view_fixture.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/pass_view.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>

#include <memory>

namespace {

class PassViewWidgetTest : public TPassViewFormTest {
protected:
  QWidget *Focused() const { return WidgetOf(*View->PassFirst); }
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
      QString(OutlineLineText(View->Steps().List[View->Step()].Outline)).toHtmlEscaped()))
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

// ---- The pointer readout and the typed point.

TEST_F(PassViewWidgetTest, PointerReadoutFollowsThePointerOverTheFormsPicture) {
  auto *Readout = static_cast<QLabel *>(WidgetOf(*View->PassPointer));
  const auto Shown = [&] {
    QTextDocument Doc;
    Doc.setHtml(Readout->text());
    return Doc.toPlainText().toStdString();
  };
  struct Step {
    QPoint At; // in the form's client area: the picture is at (8, 8)
    const char *Want;
  } Steps[] = {{{8 + 12, 8 + 34}, "12, 34"},
               {{8 + 568, 8 + 400}, "568, 400"},
               {{8 + 569, 8 + 200}, ""},
               {{8, 8}, "0, 0"},
               {{620, 60}, ""},
               {{8 + 300, 8 + 200}, "300, 200"},
               {{8 + 300, 7}, ""}};
  for (const Step &S : Steps) {
    QTest::mouseMove(Handle(), S.At);
    EXPECT_EQ(View->PassPointer->Caption(), S.Want) << S.At.x() << "," << S.At.y();
    EXPECT_EQ(Shown(), S.Want);
  }
  EXPECT_EQ(LastPoint, (TPoint{0, 0})) << "moves enter nothing";
}

// Tab reaches the field after the step's buttons and the regions' switch; while it has the focus
// Space and the arrows type and move the caret instead of stepping; Enter enters the point as the
// same press would.
TEST_F(PassViewWidgetTest, TypedPointIsEnteredWithEnterAndKeepsItsKeys) {
  Press(560, 395);
  View->GoTo(1);
  auto *Field = static_cast<QLineEdit *>(WidgetOf(*View->PassPoint));
  QWidget *ViewWindow = WidgetOf(*View);
  const auto Type = [ViewWindow](const char *Text) {
    for (const char *C = Text; *C; ++C) QTest::keyClick(ViewWindow->windowHandle(), *C);
  };
  ViewWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ViewWindow));
  WidgetOf(*View->PassRegions)->setFocus();
  QTest::keyClick(ViewWindow->windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Field);
  Type("30 200");
  QTest::keyClick(ViewWindow->windowHandle(), Qt::Key_Home);
  QTest::keyClick(ViewWindow->windowHandle(), Qt::Key_Right);
  QTest::keyClick(ViewWindow->windowHandle(), Qt::Key_Right);
  Type("0");
  EXPECT_EQ(Field->text(), "300 200");
  EXPECT_EQ(View->Step(), 1u) << "the keys were the field's";
  EXPECT_FALSE(View->Playing());
  QTest::keyClick(ViewWindow->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(LastPoint, (TPoint{300, 200}));
  EXPECT_EQ(Field->text(), "");
  EXPECT_EQ(View->Steps().Source, (TSegment{{560, 395}, {300, 200}}));
  const std::vector<uint32_t> Typed = Pixels();
  // Refused: the text stays, selected, and nothing is entered.
  Type("600 5 7");
  QTest::keyClick(ViewWindow->windowHandle(), Qt::Key_Enter);
  EXPECT_EQ(Field->selectedText(), "600 5 7");
  EXPECT_EQ(View->PassPointHint->Caption(), "Two integers: X Y; \"7\" is one too many");
  EXPECT_EQ(LastPoint, (TPoint{300, 200}));
  // The same two points pressed from the start picture give the same picture.
  static_cast<QPushButton *>(WidgetOf(*Form->Button2))->click();
  LastPoint = {0, 0};
  Press(560, 395);
  Press(300, 200);
  EXPECT_TRUE(Pixels() == Typed);
}

// The history's list picks a segment by a click and by Up while it has the focus (Left and
// Right still step); "Copy points" puts the points on the desktop's clipboard.
TEST_F(PassViewWidgetTest, HistoryPicksAndPointsGoOnTheClipboard) {
  Press(100, 100);
  Press(27, 349);
  Press(154, 362);
  auto *List = static_cast<QListWidget *>(WidgetOf(*View->PassHistory));
  ASSERT_EQ(List->count(), 3);
  EXPECT_EQ(List->currentRow(), 2);
  EXPECT_EQ(List->item(2)->text().toStdString(), "3. (27, 349) → (154, 362)");
  // The list lays its items out from the event loop.
  ASSERT_TRUE(QTest::qWaitFor([List] { return List->visualItemRect(List->item(0)).isValid(); }));
  QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                    List->visualItemRect(List->item(0)).center());
  EXPECT_EQ(View->Steps().Source, (TSegment{{0, 0}, {100, 100}}));
  View->PassHistory->SetItemIndex(2); // the program's own choice reports nothing
  EXPECT_EQ(List->currentRow(), 2);
  EXPECT_EQ(View->Steps().Source, (TSegment{{0, 0}, {100, 100}}));
  List->setFocus();
  QTest::keyClick(List, Qt::Key_Up);
  EXPECT_EQ(View->Steps().Source, (TSegment{{100, 100}, {27, 349}}));
  QTest::keyClick(List, Qt::Key_Right);
  EXPECT_EQ(View->Step(), 1u);
  EXPECT_EQ(List->currentRow(), 1);

  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(WidgetOf(*View->PassCopyPoints), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "100 100\n27 349\n154 362\n");
}

// Each step's lines become PassText's accessible description, which Qt reports to assistive
// technology (its update handler is not reached without a platform bridge, so the description is
// what is checked); the whole trace beside them is quiet, and the longest fits its label in the
// desktop's font, the step's lines in bold.
TEST_F(PassViewWidgetTest, EachStepIsDescribedAndTheWholeTraceFits) {
  const TSegment Long{{-100, 500}, {700, -80}}; // four passes and an exchange: the most lines
  const std::vector<std::string> Texts = TraceStepTexts(TraceClipSegment(Long, WindowVisibleArea));
  View->ShowSegment(Long, WindowVisibleArea);
  const size_t Third = static_cast<size_t>(
      std::find_if(Texts.begin(), Texts.end(),
                   [](const std::string &T) { return T.rfind("Pass 3: ", 0) == 0; }) -
      Texts.begin());
  ASSERT_LT(Third, Texts.size());
  View->GoTo(Third);
  const auto Lines = [](const std::string &T) {
    return QString::fromStdString(T.substr(0, T.size() - 1));
  };
  EXPECT_EQ(WidgetOf(*View->PassText)->accessibleDescription(), Lines(Texts[Third]));
  EXPECT_EQ(WidgetOf(*View->PassText)->accessibleName(), QStringLiteral("The step's lines"));
  EXPECT_TRUE(WidgetOf(*View->PassTrace)->accessibleDescription().isEmpty());
  auto *Trace = static_cast<QLabel *>(WidgetOf(*View->PassTrace));
  EXPECT_LE(Trace->sizeHint().height(), Trace->height());
  // The widest line of a segment on the screen, in bold when its step is shown.
  QFont Bold = Trace->font();
  Bold.setBold(true);
  const std::string Pass =
      TraceStepTexts(TraceClipSegment({{593, 497}, {316, 131}}, WindowVisibleArea))[2];
  const size_t From = Pass.find('\n') + 1;
  const QString Widest = QString::fromStdString(Pass.substr(From, Pass.find('\n', From) - From));
  EXPECT_TRUE(Widest.startsWith(QStringLiteral("  move P1 onto the right edge"))) << Pass;
  EXPECT_LE(QFontMetrics(Bold).horizontalAdvance(Widest), Trace->width());
  EXPECT_TRUE(Trace->text().contains(QStringLiteral("<b>Pass 3: ")));
  EXPECT_FALSE(Trace->text().contains(QStringLiteral("<b>Pass 2: ")));
}

} // namespace
