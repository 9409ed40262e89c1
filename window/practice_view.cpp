/*
 * Runs the practice window. Start builds a TPracticeSession for a seed and the chosen level.
 * ShowQuestion redraws the heading, question, choice buttons, picture and score from that session.
 * Each handler passes an answer, a show request, a next or a level change to the session, then
 * calls Say for the feedback and ShowQuestion again. Every handler but FormCreate returns at once
 * until Start has made a session.
 */
#include "window/practice_view.h"
#include "platform/clipboard.h"
#include "trace/practice_answer.h"
#include "trace/translation.h"
#include "window/practice_picture.h"

#include <random>
#include <vector>

extern const char PracticeViewLayout[]; // practice_view.ui, embedded by the build

TPracticeView *PracticeView = nullptr;

namespace {

// The figures are joined by single spaces, as "10 20 300 40", for the question's "segment" data.
std::string SegmentFigures(const TSegment &S) {
  return std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " + std::to_string(S.P2.X) +
         " " + std::to_string(S.P2.Y);
}

// Any result other than Right or Shown is reported as "wrong".
const char *ResultName(TCheckResult Result) {
  switch (Result) {
  case TCheckResult::Right:
    return "right";
  case TCheckResult::Shown:
    return "shown";
  default:
    return "wrong";
  }
}

} // namespace

void TPracticeView::Publish(TPublished &P) {
  P.Component("PracticePicture", PracticePicture);
  P.Component("PracticeHeading", PracticeHeading);
  P.Component("PracticeQuestion", PracticeQuestion);
  P.Component("PracticeAnswer", PracticeAnswer);
  P.Component("PracticeChoice1", PracticeChoice1);
  P.Component("PracticeChoice2", PracticeChoice2);
  P.Component("PracticeChoice3", PracticeChoice3);
  P.Component("PracticeChoice4", PracticeChoice4);
  P.Component("PracticeFeedback", PracticeFeedback);
  P.Component("PracticeShow", PracticeShow);
  P.Component("PracticeNext", PracticeNext);
  P.Component("PracticeCopy", PracticeCopy);
  P.Component("PracticeScore", PracticeScore);
  P.Component("PracticeLevelCaption", PracticeLevelCaption);
  P.Component("PracticeLevel", PracticeLevel);
  // One kind of handler for all: on the page each kind of function object is code of its own.
  using TMethod = void (TPracticeView::*)(TObject *);
  const auto On = [this](TMethod Method) {
    return TNotifyEvent([this, Method](TObject *Sender) { (this->*Method)(Sender); });
  };
  P.Handler("FormCreate", On(&TPracticeView::FormCreate));
  P.Handler("PracticeAnswerAccept", On(&TPracticeView::PracticeAnswerAccept));
  P.Handler("PracticeChoiceClick", On(&TPracticeView::PracticeChoiceClick));
  P.Handler("PracticeShowClick", On(&TPracticeView::PracticeShowClick));
  P.Handler("PracticeNextClick", On(&TPracticeView::PracticeNextClick));
  P.Handler("PracticeCopyClick", On(&TPracticeView::PracticeCopyClick));
  P.Handler("PracticeLevelClick", On(&TPracticeView::PracticeLevelClick));
}

std::string_view TPracticeView::StoredLayout() const {
  return PracticeViewLayout;
}

// The captions are the user's language; the layout keeps the English for the designer.
void TPracticeView::FormCreate(TObject *) {
  SetCaption(Tr("Practice"));
  PracticeLevelCaption->SetCaption(Tr("Level:"));
  PracticeLevel->SetAccessibleName(Tr("Level"));
  for (const TPracticeLevel Level : PracticeLevels)
    PracticeLevel->AddItem(PracticeLevelText(Level));
  // Selects the first level, so Start finds a valid index before the user picks one.
  PracticeLevel->SetItemIndex(0);
  PracticeNext->SetCaption(Tr("Next segment"));
  PracticeShow->SetCaption(Tr("Show answer"));
  PracticeCopy->SetCaption(Tr("Copy answers"));
  PracticeCopy->SetAccessibleDescription(
      Tr("Puts the verdict of each segment done, as first answered, on the clipboard, one line a "
         "segment, as cliptrace --check reads them."));
  PracticePicture->SetAccessibleName(Tr("The segment at this question"));
  PracticeQuestion->SetAccessibleName(Tr("Question"));
  PracticeAnswer->SetAccessibleName(Tr("Answer"));
  PracticeFeedback->SetAccessibleName(Tr("Feedback"));
  PracticeScore->SetAccessibleName(Tr("Score"));
  // The toolkit wraps the long lines, at the width the layout is fitted to.
  for (TLabel *Label : {PracticeHeading, PracticeQuestion, PracticeFeedback, PracticeScore})
    Label->SetWordWrap(true);
  // Said once a step through the question and the feedback; these are read when visited.
  PracticeScore->SetAnnounced(false);
  PracticeHeading->SetAnnounced(false);
}

uint64_t TPracticeView::NewSeed() {
  std::random_device Device;
  // New seeds run from 1 to 999999, so a dealt seed is at most six digits.
  return std::uniform_int_distribution<uint64_t>(1, 999999)(Device);
}

void TPracticeView::Start(uint64_t Seed) {
  const int Index = PracticeLevel->ItemIndex();
  // An index outside the list, such as -1 with nothing selected, falls back to
  // TPracticeLevel::All.
  const TPracticeLevel Level = Index >= 0 && static_cast<size_t>(Index) < PracticeLevels.size()
                                   ? PracticeLevels[static_cast<size_t>(Index)]
                                   : TPracticeLevel::All;
  FSession = std::make_unique<TPracticeSession>(Seed, Level);
  // The seed is published as the form's data "seed", and earlier feedback is cleared before the
  // first question is drawn.
  SetData("seed", std::to_string(Seed));
  Say({});
  ShowQuestion();
}

std::array<TButton *, 4> TPracticeView::ChoiceButtons() const {
  return {PracticeChoice1, PracticeChoice2, PracticeChoice3, PracticeChoice4};
}

void TPracticeView::ShowQuestion() {
  const TPracticeSession &S = *FSession;
  // Rebuilt on each redraw from the session's trace, so the picture never keeps an earlier
  // segment's steps.
  FSteps = PassSteps(S.Trace());
  PracticeHeading->SetCaption(
      Format(Tr("Seed {0}, segment {1}: line {2} of the exercise set of seed {3}"),
             {std::to_string(S.Seed()), std::to_string(S.Number()), std::to_string(S.Dealt().Line),
              std::to_string(S.Dealt().SetSeed)}));
  const TPracticeQuestion &Q = S.Question();
  PracticeQuestion->SetData("kind", QuestionKindName(Q.Kind));
  PracticeQuestion->SetData("segment", SegmentFigures(S.Trace().Source));
  // Once the segment is done, the question becomes the prompt to go on, and no choices are
  // offered, so all four buttons hide.
  PracticeQuestion->SetCaption(S.Done() ? std::string(Tr("The segment is done: Enter or "
                                                         "\"Next segment\" deals the next one."))
                                        : QuestionText(S.Trace(), Q));
  const std::vector<TPracticeAnswer> Options =
      S.Done() ? std::vector<TPracticeAnswer>{} : Choices(Q.Kind);
  const std::array<TButton *, 4> Buttons = ChoiceButtons();
  // Buttons beyond the question's choices are hidden. Each shown caption starts with its number
  // from 1, as "1 " followed by the choice's words.
  for (size_t I = 0; I < Buttons.size(); ++I) {
    if (I < Options.size())
      Buttons[I]->SetCaption(std::to_string(I + 1) + " " + PracticeAnswerWords(Options[I]));
    Buttons[I]->SetHidden(I >= Options.size());
  }
  // Drawn at S.At(), which DrawPracticeStep takes as the segment done when it equals the number of
  // questions.
  DrawPracticeStep(*PracticePicture->Canvas(), FSteps, S.Questions(), S.At());
  PracticeScore->SetCaption(S.ScoreText());
  PracticeScore->SetData("right", std::to_string(S.AllRight()));
  PracticeScore->SetData("finished", std::to_string(S.Finished()));
}

void TPracticeView::Say(const TPracticeFeedback &Feedback) {
  // Empty feedback, as Say({}) gives, clears the result data rather than naming one.
  PracticeFeedback->SetData("result", Feedback.Text.empty() ? "" : ResultName(Feedback.Result));
  std::string Faults;
  // The faults go out as one space-separated list, empty when none is named.
  for (const std::string &Name : Feedback.Faults) Faults += (Faults.empty() ? "" : " ") + Name;
  PracticeFeedback->SetData("fault", Faults);
  PracticeFeedback->SetCaption(Feedback.Text);
}

// The answer's feedback, then the question it leads to, each announced in that order; a right
// answer leaves the field empty for the next, any other its text selected for another try.
void TPracticeView::Check(std::string_view Typed) {
  if (!FSession) return;
  const TPracticeFeedback F = FSession->Answer(Typed);
  Say(F);
  ShowQuestion();
  if (F.Result == TCheckResult::Right) {
    PracticeAnswer->SetText("");
  } else {
    PracticeAnswer->SelectAll();
  }
}

void TPracticeView::PracticeAnswerAccept(TObject *) {
  if (!FSession) return;
  const std::string Typed = PracticeAnswer->Text();
  // When the segment is done, only blank input (spaces and tabs) deals the next one; anything else
  // typed is still checked.
  if (FSession->Done() && Typed.find_first_not_of(" \t") == std::string::npos) {
    PracticeNextClick(nullptr);
    return;
  }
  Check(Typed);
}

// A choice is checked as its words typed would be; the focus goes back to the field, as the
// next question may have no choices.
void TPracticeView::PracticeChoiceClick(TObject *Sender) {
  if (!FSession || FSession->Done()) return;
  const std::array<TButton *, 4> Buttons = ChoiceButtons();
  const std::vector<TPracticeAnswer> Options = Choices(FSession->Question().Kind);
  // The options are the current question's, so Sender maps to the same choice ShowQuestion
  // captioned. A Sender matching no button checks nothing.
  for (size_t I = 0; I < Buttons.size() && I < Options.size(); ++I)
    if (Sender == Buttons[I]) Check(PracticeAnswerText(Options[I]));
  // The field is emptied after any choice, right or not, unlike a typed wrong answer, whose text
  // stays selected.
  PracticeAnswer->SetText("");
  PracticeAnswer->SetFocus();
}

void TPracticeView::PracticeShowClick(TObject *) {
  if (!FSession) return;
  // The session supplies the feedback for the shown answer; the field is then emptied and focused
  // for the next question.
  Say(FSession->ShowAnswer());
  ShowQuestion();
  PracticeAnswer->SetText("");
  PracticeAnswer->SetFocus();
}

void TPracticeView::PracticeNextClick(TObject *) {
  if (!FSession) return;
  // Next is followed by Say({}), which clears the last segment's feedback before the new one is
  // drawn.
  FSession->Next();
  Say({});
  ShowQuestion();
  PracticeAnswer->SetText("");
  PracticeAnswer->SetFocus();
}

void TPracticeView::PracticeCopyClick(TObject *) {
  if (!FSession) return;
  const std::string Text = FSession->AnswersText();
  Clipboard()->SetAsText(Text);
  PracticeCopy->SetData("answers", Text);
}

// The level deals from the segment being asked on; the segment stays if the level covers it.
void TPracticeView::PracticeLevelClick(TObject *) {
  const int Index = PracticeLevel->ItemIndex();
  // Without a session, or with an index outside the list, nothing changes.
  if (!FSession || Index < 0 || static_cast<size_t>(Index) >= PracticeLevels.size()) return;
  const int Before = FSession->Number();
  FSession->SetLevel(PracticeLevels[static_cast<size_t>(Index)]);
  // A new segment is detected by its number changing. Only then are the feedback and the field
  // cleared; otherwise the answer in progress stays.
  if (FSession->Number() != Before) {
    Say({});
    PracticeAnswer->SetText("");
  }
  ShowQuestion();
}

void TPracticeView::PlaceBeside(const TForm &Main) {
  // Hands the picture to TForm::PlaceBeside as the part that gives up width.
  TForm::PlaceBeside(Main, *PracticePicture);
}
