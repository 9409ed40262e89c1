// The pass view fitted to a laptop's screen on the desktop backend, with the toolkit's own
// fonts and wrapping, in English and in Russian (the longer lines): at every step of the
// README's cases and of far ends, the step's lines and the outline fit their wrapped boxes, and
// the magnifier, the step's lines and the buttons lie inside the scrolled client's view.
#include "tests/widget/form_fixture.h"
#include "trace/translation.h"
#include "window/pass_view.h"

#include <QLabel>
#include <QScrollArea>
#include <QStyle>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The msgid and msgstr pairs of a .po file, enough for po/ru.po: quoted strings, continued on
// the lines that follow, with \" \\ and \n escapes.
std::vector<std::pair<std::string, std::string>> ReadCatalog(const std::string &Path) {
  std::ifstream In(Path);
  std::vector<std::pair<std::string, std::string>> Pairs;
  std::string Line, Id, Str, *Into = nullptr;
  const auto Flush = [&] {
    if (!Id.empty() && !Str.empty()) Pairs.emplace_back(Id, Str);
    Id.clear(), Str.clear(), Into = nullptr;
  };
  while (std::getline(In, Line)) {
    if (Line.rfind("msgid ", 0) == 0)
      Flush(), Into = &Id;
    else if (Line.rfind("msgstr ", 0) == 0)
      Into = &Str;
    else if (Line.empty() || Line[0] != '"')
      continue;
    const size_t Open = Line.find('"'), Close = Line.rfind('"');
    if (!Into || Open == std::string::npos || Close <= Open) continue;
    for (size_t I = Open + 1; I < Close; ++I) {
      if (Line[I] == '\\' && I + 1 < Close) {
        const char E = Line[++I];
        *Into += E == 'n' ? '\n' : E;
      } else {
        *Into += Line[I];
      }
    }
  }
  Flush();
  return Pairs;
}

class PassViewFitWidgetTest : public FormTest, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override {
    UseCatalog(GetParam() ? ReadCatalog(CLIPDEMO_SOURCE_DIR "/po/ru.po")
                          : std::vector<std::pair<std::string, std::string>>{});
    FormTest::SetUp();
    View = std::make_unique<TPassView>(nullptr);
    View->Create();
    View->Watch(*Form);
    // As placed on a 1366 x 768 screen beside the form (pass_view_fit_test): 489 x 736, its
    // layout fitted to the width a vertical scroll bar leaves.
    View->FitToWidth(*View->PassesPicture, 489 - Bar());
    View->SetClientSize(489, 736);
    View->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*View)));
  }
  void TearDown() override {
    View.reset();
    FormTest::TearDown();
    UseCatalog({});
  }
  int Bar() const { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
  // Whole inside the part of the content the client shows.
  bool InView(const TControl &C) const {
    QWidget *W = WidgetOf(C);
    QWidget *Viewport = WidgetOf(*View)->findChild<QScrollArea *>()->viewport();
    const QRect R(W->mapTo(Viewport, QPoint(0, 0)), W->size());
    return Viewport->rect().contains(R);
  }
  // The wrapped text's height at the label's width, against its box.
  static void ExpectFits(const TLabel &Label, const std::string &Where) {
    auto *L = static_cast<QLabel *>(WidgetOf(Label));
    EXPECT_LE(L->heightForWidth(L->width()), L->height()) << Label.Name << " at " << Where;
  }

  std::unique_ptr<TPassView> View;
};

TEST_P(PassViewFitWidgetTest, EveryStepsLinesFitAndStayInView) {
  ASSERT_TRUE(View->PassText->WordWrap());
  for (const TControl *C : std::vector<const TControl *>{View->PassMagnifier, View->PassText,
                                                         View->PassFirst, View->PassLast})
    EXPECT_TRUE(InView(*C)) << C->Name;
  ExpectFits(*View->PassOutline, "start");
  const TSegment Cases[] = {{{27, 349}, {154, 362}},
                            {{0, 0}, {560, 395}},
                            {{600, 400}, {-20, -30}},
                            {{-1000000, 5}, {1000000, 300}},
                            {{50, 359}, {400, 20}}};
  for (const TSegment &S : Cases) {
    View->ShowSegment(S, WindowVisibleArea);
    for (size_t I = 0; I < View->StepCount(); ++I) {
      View->GoTo(I);
      ExpectFits(*View->PassText, "step " + std::to_string(I) + " of (" + std::to_string(S.P1.X) +
                                      ", " + std::to_string(S.P1.Y) + ") to (" +
                                      std::to_string(S.P2.X) + ", " + std::to_string(S.P2.Y) + ")");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PassViewFitWidgetTest, ::testing::Values(false, true),
                         [](const auto &Info) { return Info.param ? "Russian" : "English"; });

} // namespace
