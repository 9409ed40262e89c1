// The pass view: a second window that steps through the clipping of the segment last entered
// on the main form, one step at a time (the segment, each pass, the verdict), with the step's
// picture, a magnifier around the moved end, cliptrace's lines for the step and the method's
// outline with the step's line marked.
#pragma once

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/timer.h"
#include "trace/pass_steps.h"
#include "window/pass_case.h"
#include "window/segment_news.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TForm1;

class TPassView : public TForm {
public:
  // Published: found by name when the stored layout (pass_view.ui) is read.
  TImage *PassesPicture = nullptr;
  TImage *PassMagnifier = nullptr;
  TLabel *PassText = nullptr;
  TLabel *PassOutline = nullptr;
  TButton *PassFirst = nullptr;
  TButton *PassPrev = nullptr;
  TButton *PassNext = nullptr;
  TButton *PassLast = nullptr;
  TButton *PassPlay = nullptr;
  // The heading: the segment and "Step K of N"; what every mark means; the nine regions.
  TLabel *PassStep = nullptr;
  TLabel *PassLegend = nullptr;
  TButton *PassRegions = nullptr;
  void PassRegionsClick(TObject *Sender);
  bool RegionsShown() const { return FRegions; }
  void FormCreate(TObject *Sender);
  void FormKeyDown(TObject *Sender, unsigned short &Key, TShiftState Shift);
  void PassFirstClick(TObject *Sender);
  void PassPrevClick(TObject *Sender);
  void PassNextClick(TObject *Sender);
  void PassLastClick(TObject *Sender);
  void PassPlayClick(TObject *Sender);
  // The pointer's pixel on the form's picture, and a point typed to be entered as a press.
  TLabel *PassPointer = nullptr;
  TLabel *PassPointCaption = nullptr;
  TEdit *PassPoint = nullptr;
  TLabel *PassPointHint = nullptr;
  void PassPointAccept(TObject *Sender);
  // The segments entered since start, one item each, and the whole sequence of points.
  TListBox *PassHistory = nullptr;
  TButton *PassCopyPoints = nullptr;
  void PassHistoryClick(TObject *Sender);
  void PassCopyPointsClick(TObject *Sender);
  // The whole trace of the segment, the current step's lines in bold.
  TLabel *PassTrace = nullptr;

  explicit TPassView(TComponent *Owner) : TForm(Owner) {}
  std::string ClassName() const override { return "TPassView"; }

  // Follows Form's segments from now on, as the form announces them, and the pointer over its
  // picture (the form has no use of its own for the picture's moves); a typed point is entered
  // as a press on Form. The form itself is left as it is.
  void Watch(TForm1 &Form);
  // Called when a press leaves a segment waiting and none was before it; it must see that
  // ShowPending runs later (the page: at its next animation frame; the desktop: once the input
  // already waiting is handled). Null: it runs at once.
  std::function<void()> OnPending;
  // Adds every waiting segment to the history, in the order entered, and shows the last from
  // its first step, once however many presses came before.
  void ShowPending();
  // Shows Segment clipped against Area from its first step, and stops playing.
  void ShowSegment(const TSegment &Segment, const TRect &Area);

  // A case of the view's own, to ask "what if": Segment against Area, at the step the student
  // was on, or the last that still exists. The form is left as it is. A drag on the picture
  // (pass_drag.h) and the keys 1 to 7 with the arrows make one; a new segment of the form's
  // and "Back to the form" end it. (pass_case.cpp)
  TButton *PassReset = nullptr;       // "Back to the form"
  TButton *PassCopyCommand = nullptr; // cliptrace's command line for the case shown
  void Explore(const TSegment &Segment, const TRect &Area);
  bool Exploring() const { return FExploring; }
  // Back to the form's last segment and area; a new press on the form does the same.
  void PassResetClick(TObject *Sender);
  void PassCopyCommandClick(TObject *Sender);
  // "cliptrace --rect L T R B X1 Y1 X2 Y2": the command that prints the shown case's trace.
  std::string CommandText() const { return CaseCommand(Shown()); }
  // The case shown, the form's or the view's own; what the keys move now.
  TPassCase Shown() const { return {FSteps.Source, FSteps.Rect}; }
  TGrip KeyGrip() const { return FHold.KeyGrip(); }

  // The segment's steps, one an action of the method (TPassSteps), 0 before the first.
  size_t StepCount() const { return FSteps.List.size(); }
  size_t Step() const { return FStep; }
  void GoTo(size_t Step);
  const TPassSteps &Steps() const { return FSteps; }
  bool Playing() const { return FTimer && FTimer->Enabled(); }
  // Play: one step a second, from the first when at the last; stops at the last.
  void SetPlaying(bool Playing);
  TTimer *PlayTimer() const { return FTimer; }

  // A segment entered on the form, with the visible area it was clipped against.
  struct THistoryEntry {
    TSegment Segment;
    TRect Area;
  };
  // The segments in the history, the waiting ones not yet among them.
  const std::vector<THistoryEntry> &History() const { return FHistory; }
  // The list holds the latest of them: from ShownHistory up to twice as many.
  static constexpr size_t ShownHistory = 500;
  // "3. (27, 349) → (154, 362)" for the third segment.
  static std::string HistoryText(size_t Number, const TSegment &Segment);
  // Every point entered since the watch began, the waiting ones included, in order.
  std::vector<TPoint> EnteredPoints() const;
  // cliptrace --points's input for them: "X Y" a line.
  static std::string PointsText(const std::vector<TPoint> &Points);
  // Puts the view where its layout wants it, at the right of Main, or elsewhere on Main's
  // screen if it would stick out there, fitted to the room there is (TForm::PlaceBeside).
  void PlaceBeside(const TForm &Main);

protected:
  void Publish(TPublished &P) override;
  std::string_view StoredLayout() const override;

private:
  void Draw();
  void ShowSteps(const TSegment &Segment, const TRect &Area, size_t Step);
  void CreateCaseButtons();
  void ShowNoSegment();
  void WatchDrags();
  bool CaseKey(unsigned short Key, TShiftState Shift);
  void CreatePointEntry();
  void WatchPointer(TForm1 &Form);
  void RefusePoint(const std::string &Why);
  TForm1 *FWatched = nullptr;
  TSegmentNews::THearing FHearing;

  TTimer *FTimer = nullptr;
  TPassSteps FSteps;
  size_t FStep = 0;
  size_t FChosenStep = 0; // the step last chosen, which a case of the view's own keeps
  bool FRegions = false;
  bool FExploring = false;
  TCaseHold FHold;                        // what the pointer or the keys hold of the case
  std::optional<THistoryEntry> FFormCase; // the form's last segment, shown when not exploring
  std::vector<THistoryEntry> FPending;    // entered since the last ShowPending
  std::vector<THistoryEntry> FHistory;
  size_t FShownFrom = 0; // the segment of the list's first item
};

extern TPassView *PassView; // NOLINT(bugprone-dynamic-static-initializers): constant-initialised
