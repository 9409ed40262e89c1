// The practice view on the headless backend: its layout and stable names, a whole segment
// answered by typing and by the choice buttons, the picture following the answers, a wrong
// answer's faults on the feedback's data, the answer shown, the next segment, the level, and
// the answers handed in on the clipboard.
#include "platform/headless/headless.h"
#include "trace/clip_trace.h"
#include "trace/practice_answer.h"
#include "trace/practice_questions.h"
#include "window/pass_picture.h"
#include "window/practice_picture.h"
#include "window/practice_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class PracticeViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    HeadlessReset();
    View = std::make_unique<TPracticeView>(nullptr);
    View->Create();
    View->Show();
    View->Start(7);
  }

  void Type(const std::string &Text) { HeadlessType(*View->PracticeAnswer, Text, true); }
  const TPracticeQuestion &Question() const { return View->Session().Question(); }
  std::string Kind() const { return View->PracticeQuestion->Data("kind"); }
  std::string Result() const { return View->PracticeFeedback->Data("result"); }
  std::vector<uint32_t> Pixels() const {
    const TBitmap &B = *View->PracticePicture->Picture();
    return {B.Bits(), B.Bits() + static_cast<size_t>(B.Width()) * B.Height()};
  }
  // The picture DrawPracticeStep gives for the session as it stands.
  std::vector<uint32_t> Expected() const {
    TBitmap B(569, 401);
    TCanvas C(B);
    const TPracticeSession &S = View->Session();
    DrawPracticeStep(C, PassSteps(S.Trace()), S.Questions(), S.At());
    return {B.Bits(), B.Bits() + static_cast<size_t>(B.Width()) * B.Height()};
  }
  // Deals on to the first segment with at least Passes passes.
  void DealWithPasses(size_t Passes) {
    while (View->Session().Trace().Passes.size() < Passes) View->PracticeNext->Click();
  }

  std::unique_ptr<TPracticeView> View;
};

TEST_F(PracticeViewTest, LayoutIsBoundUnderItsStableNames) {
  EXPECT_EQ(View->Name, "Practice");
  EXPECT_EQ(View->Native().Text, "Practice");
  EXPECT_EQ(View->Data("seed"), "7");
  const std::vector<std::pair<TControl *, const char *>> Named{
      {View->PracticePicture, "PracticePicture"}, {View->PracticeQuestion, "PracticeQuestion"},
      {View->PracticeAnswer, "PracticeAnswer"},   {View->PracticeFeedback, "PracticeFeedback"},
      {View->PracticeShow, "PracticeShow"},       {View->PracticeNext, "PracticeNext"},
      {View->PracticeScore, "PracticeScore"},     {View->PracticeCopy, "PracticeCopy"},
      {View->PracticeLevel, "PracticeLevel"}};
  for (const auto &[Control, Id] : Named) EXPECT_EQ(Control->Native().Id, Id);
  EXPECT_EQ(View->PracticePicture->Width(), 569);
  EXPECT_EQ(View->PracticePicture->Height(), 401);
  // The field first: everything is answered from it, the buttons after it in the Tab order.
  const std::vector<TNativeControl *> &Order = View->Native().FocusOrder;
  ASSERT_EQ(Order.size(), 9U);
  EXPECT_EQ(Order[0], &View->PracticeAnswer->Native());
  EXPECT_EQ(Order[1], &View->PracticeChoice1->Native());
  EXPECT_EQ(Order[8], &View->PracticeLevel->Native());
  EXPECT_EQ(View->PracticeLevel->Items().size(), 5U);
  EXPECT_EQ(View->PracticeLevel->ItemIndex(), 0);
  // The first segment of the set of seed 7, its codes asked first.
  EXPECT_EQ(Kind(), "codes");
  EXPECT_EQ(View->PracticeQuestion->Data("segment"), "225 36 85 -133");
  EXPECT_TRUE(View->PracticeChoice1->Hidden());
  EXPECT_EQ(View->PracticeScore->Caption(),
            "0 of 0 segments with every answer right at the first try");
  for (const TLabel *Label : {View->PracticeQuestion, View->PracticeFeedback, View->PracticeScore})
    EXPECT_TRUE(Label->WordWrap());
  EXPECT_EQ(View->PracticeScore->Data("finished"), "0");
  EXPECT_FALSE(View->PracticeScore->Native().Announced);
  EXPECT_TRUE(View->PracticeQuestion->Native().Announced);
  EXPECT_TRUE(View->PracticeFeedback->Native().Announced);
}

// Every question of segments with several passes answered right, typed or by a choice's
// button: the kinds in the method's order, the choices shown only where they answer, and the
// picture exactly DrawPracticeStep's at every question.
TEST_F(PracticeViewTest, ASegmentAnsweredRightAtEveryKind) {
  DealWithPasses(2);
  const std::vector<TPracticeQuestion> Questions = View->Session().Questions();
  std::string Kinds;
  bool ByButton = false;
  for (const TPracticeQuestion &Q : Questions) {
    EXPECT_EQ(Pixels(), Expected()) << Kind();
    Kinds += Kind() + " ";
    const std::vector<TPracticeAnswer> Options = Choices(Q.Kind);
    EXPECT_EQ(View->PracticeChoice1->Hidden(), Options.empty());
    EXPECT_EQ(View->PracticeChoice4->Hidden(), Options.size() < 4);
    if (!Options.empty()) {
      EXPECT_EQ(View->PracticeChoice1->Caption(), "1 " + PracticeAnswerWords(Options[0]));
    }
    size_t Button = Options.size();
    for (size_t I = 0; I < Options.size(); ++I)
      if (SameAnswer(Options[I], Q.Right)) Button = I;
    if (Button < Options.size() && (ByButton = !ByButton)) {
      TButton *Buttons[] = {View->PracticeChoice1, View->PracticeChoice2, View->PracticeChoice3,
                            View->PracticeChoice4};
      Buttons[Button]->Click();
      EXPECT_EQ(Headless().Focused, &View->PracticeAnswer->Native());
    } else {
      Type(PracticeAnswerText(Q.Right));
    }
    EXPECT_EQ(Result(), "right") << View->PracticeFeedback->Caption();
    EXPECT_EQ(View->PracticeFeedback->Data("fault"), "");
    EXPECT_EQ(View->PracticeAnswer->Text(), "");
  }
  const size_t Passes = View->Session().Trace().Passes.size();
  std::string Want = "codes test ";
  for (size_t I = 0; I < Passes; ++I) Want += "exchange edge moved code ";
  EXPECT_EQ(Kinds, Want + "verdict ");
  EXPECT_TRUE(View->Session().Done());
  EXPECT_EQ(Pixels(), Expected()); // the verdict's picture
  EXPECT_EQ(View->PracticeScore->Data("right"), "1");
  EXPECT_EQ(View->PracticeScore->Data("finished"), "1");
  // Enter in the empty field deals the next segment.
  const std::string Segment = View->PracticeQuestion->Data("segment");
  Type("");
  EXPECT_NE(View->PracticeQuestion->Data("segment"), Segment);
  EXPECT_EQ(Kind(), "codes");
  EXPECT_EQ(Result(), "");
}

// Once a move is answered it is drawn: P1 after its move (clMovedEnd) appears on the picture
// with the answer to "moved", and not before.
TEST_F(PracticeViewTest, ThePictureFollowsTheAnswers) {
  DealWithPasses(1);
  const auto Magenta = [this] {
    const std::vector<uint32_t> All = Pixels();
    return std::find(All.begin(), All.end(), 0xFFFF00FFu) != All.end();
  };
  while (Question().Kind != TQuestionKind::Moved) {
    EXPECT_FALSE(Magenta()) << Kind();
    Type(PracticeAnswerText(Question().Right));
  }
  EXPECT_FALSE(Magenta());
  const std::vector<uint32_t> Before = Pixels();
  Type("1 2"); // wrong: the picture stays
  EXPECT_EQ(Pixels(), Before);
  Type(PracticeAnswerText(Question().Right));
  EXPECT_TRUE(Magenta());
}

// A wrong answer at each kind: said wrong, with the faults that give it on data-fault, the
// text left selected for another try, the question unchanged.
TEST_F(PracticeViewTest, AWrongAnswerNamesItsFaultsAndStays) {
  DealWithPasses(1);
  while (!View->Session().Done()) {
    const TPracticeQuestion Q = Question();
    const std::string Asked = Kind();
    // A figure one of the faults gives where there is one, else just a wrong one.
    std::optional<TPracticeAnswer> Wrong;
    for (const TFault &F : KnownFaults()) {
      const auto A = VariantAnswerAt(View->Session().Trace(), Q, F.Variants.front());
      if (A && !SameAnswer(*A, Q.Right)) Wrong = A;
    }
    if (!Wrong) {
      for (const TPracticeAnswer &A : Choices(Q.Kind))
        if (!SameAnswer(A, Q.Right)) Wrong = A;
    }
    if (Wrong) {
      Type(PracticeAnswerText(*Wrong));
      EXPECT_EQ(Result(), "wrong");
      std::string Names;
      for (const std::string &N : FaultsAt(View->Session().Trace(), Q, *Wrong))
        Names += (Names.empty() ? "" : " ") + N;
      EXPECT_EQ(View->PracticeFeedback->Data("fault"), Names) << Asked;
      EXPECT_TRUE(View->PracticeAnswer->Native().Selected);
      EXPECT_EQ(Kind(), Asked);
    }
    Type("what?");
    EXPECT_EQ(Result(), "wrong");
    EXPECT_EQ(View->PracticeFeedback->Data("fault"), "");
    EXPECT_EQ(Kind(), Asked);
    View->PracticeShow->Click();
    EXPECT_EQ(Result(), "shown");
  }
  EXPECT_EQ(View->PracticeScore->Data("right"), "0");
  EXPECT_EQ(View->PracticeScore->Data("finished"), "1");
}

TEST_F(PracticeViewTest, CopyAnswersHandsInTheFirstVerdicts) {
  for (int Segment = 0; Segment < 3; ++Segment) {
    while (Question().Kind != TQuestionKind::Verdict) View->PracticeShow->Click();
    Type(Segment == 1 ? "1 2 3 4" : PracticeAnswerText(Question().Right));
    if (Segment == 1) Type(PracticeAnswerText(Question().Right));
    View->PracticeNext->Click();
  }
  View->PracticeCopy->Click();
  ASSERT_FALSE(Headless().Clipboard.empty());
  const std::string Text = Headless().Clipboard.back();
  EXPECT_EQ(Text, View->Session().AnswersText());
  EXPECT_EQ(View->PracticeCopy->Data("answers"), Text);
  EXPECT_NE(Text.find(" -> 1 2 3 4"), std::string::npos);
}

// A level that does not cover the segment asked deals the next it covers, from the same set.
TEST_F(PracticeViewTest, TheLevelDealsItsKinds) {
  View->PracticeLevel->Pick(1); // easy
  EXPECT_TRUE(View->Session().Trace().Passes.empty());
  EXPECT_EQ(View->Session().Dealt().SetSeed, 7U);
  View->PracticeLevel->Pick(3); // several passes
  EXPECT_GE(View->Session().Trace().Passes.size(), 2U);
  View->PracticeNext->Click();
  EXPECT_GE(View->Session().Trace().Passes.size(), 2U);
  // A new session keeps the level.
  View->Start(8);
  EXPECT_EQ(View->Session().Level(), TPracticeLevel::SeveralPasses);
  EXPECT_EQ(View->Data("seed"), "8");
}

} // namespace
