// The practice view: a window where the student carries out the clipping of the segments
// dealt, one question a step (the codes, the first test, each pass's exchange, edge, new P1
// and its code, the verdict), on the step picture of the pass view that follows the answers,
// and is told at once whether each answer is right and, where a known fault gives it, which.
#pragma once

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "trace/pass_steps.h"
#include "trace/practice_session.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TPracticeView : public TForm {
public:
  // Published: found by name when the stored layout (practice_view.ui) is read.
  TImage *PracticePicture = nullptr;
  TLabel *PracticeHeading = nullptr;
  TLabel *PracticeQuestion = nullptr;
  TEdit *PracticeAnswer = nullptr;
  TButton *PracticeChoice1 = nullptr;
  TButton *PracticeChoice2 = nullptr;
  TButton *PracticeChoice3 = nullptr;
  TButton *PracticeChoice4 = nullptr;
  TLabel *PracticeFeedback = nullptr;
  TButton *PracticeShow = nullptr;
  TButton *PracticeNext = nullptr;
  TButton *PracticeCopy = nullptr;
  TLabel *PracticeScore = nullptr;
  TLabel *PracticeLevelCaption = nullptr;
  TListBox *PracticeLevel = nullptr;
  void FormCreate(TObject *Sender);
  // Enter in the answer field: checks what it holds; with the segment done and the field
  // empty, deals the next segment.
  void PracticeAnswerAccept(TObject *Sender);
  void PracticeChoiceClick(TObject *Sender);
  void PracticeShowClick(TObject *Sender);
  void PracticeNextClick(TObject *Sender);
  // Puts the verdicts as first answered on the clipboard, for cliptrace --check, and on the
  // button's data "answers".
  void PracticeCopyClick(TObject *Sender);
  void PracticeLevelClick(TObject *Sender);

  explicit TPracticeView(TComponent *Owner) : TForm(Owner) {}
  std::string ClassName() const override { return "TPracticeView"; }

  // A new session dealing from the exercise set of Seed, at the level chosen.
  void Start(uint64_t Seed);
  // A seed for a session nobody asked a seed of: new each time.
  static uint64_t NewSeed();
  bool Started() const { return FSession != nullptr; }
  const TPracticeSession &Session() const { return *FSession; }
  // Where the layout wants it, at the right of Main, or fitted into the room beside it
  // (TForm::PlaceBeside), the picture giving up width.
  void PlaceBeside(const TForm &Main);

protected:
  void Publish(TPublished &P) override;
  std::string_view StoredLayout() const override;

private:
  void Check(std::string_view Typed);
  void Say(const TPracticeFeedback &Feedback);
  void ShowQuestion();
  std::array<TButton *, 4> ChoiceButtons() const;

  std::unique_ptr<TPracticeSession> FSession;
  TPassSteps FSteps; // the current segment's, for its picture
};

extern TPracticeView *PracticeView; // NOLINT(bugprone-dynamic-static-initializers)
