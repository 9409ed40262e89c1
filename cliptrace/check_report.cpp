/*
 * Scores answers against the reference clipper and explains each wrong one. MarkAnswer compares
 * Got with ReferenceAnswer and, when they differ, records the faults that give Got and the pass
 * from which the reference leads elsewhere. TCheckReport::Add tallies these, Text and Json render
 * them through WrongAnswerText and WrongAnswerJson, and FaultLegend explains fault names.
 */
#include "cliptrace/check_report.h"

#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "trace/translation.h"

#include <utility>

int FirstPassLeadingElsewhere(const TSegment &Source, const TRect &R, const TAnswer &Got) {
  const TClipTrace T = TraceClipSegment(Source, R);
  const int Passes = static_cast<int>(T.Passes.size());
  // A verdict that differs: the reference decides it in its last pass, or at once.
  if (Got.Visible != T.Visible) return Passes;
  // Ends are matched without regard to order, so a Got with the right ends swapped passes the
  // first loop and is caught by the exchange loop.
  const auto InGot = [&](const TPoint &P) { return P == Got.Clipped.P1 || P == Got.Clipped.P2; };
  const auto Kept = [&](const TPoint &P) { return P == T.Clipped.P1 || P == T.Clipped.P2; };
  // The first move whose point the reference keeps and the answer lacks.
  for (int I = 0; I < Passes; ++I)
    if (Kept(T.Passes[I].Moved) && !InGot(T.Passes[I].Moved)) return I + 1;
  // The same points in the other order: the first exchange, which the reference keeps.
  for (int I = 0; I < Passes; ++I)
    if (T.Passes[I].Exchanged) return I + 1;
  return Passes == 0 ? 0 : 1; // an end the reference leaves where it is was moved
}

std::optional<TWrongAnswer> MarkAnswer(long Line, const TSubmitted &Got, const TRect &R) {
  const TAnswer Expected = ReferenceAnswer(Got.Segment, R);
  // Rightness is equality of whole answers, and only a wrong one runs FaultsGiving and
  // FirstPassLeadingElsewhere.
  if (Expected == Got.Answer) return std::nullopt;
  return TWrongAnswer{Line,
                      Got.Segment,
                      Expected,
                      Got.Answer,
                      FaultsGiving(Got.Segment, R, Got.Answer),
                      FirstPassLeadingElsewhere(Got.Segment, R, Got.Answer)};
}

std::string WrongAnswerText(const TWrongAnswer &W, const TRect &R) {
  // The answers ("none" among them) and the fault names are written as the input and scripts
  // write them, in every language.
  const TSegment &S = W.Segment;
  // The heading names the segment by its input line, or, for Alone, as a run of the program on
  // that segment by itself.
  std::string Text =
      "\n" +
      (W.Alone ? Format(Tr("run alone on {0}:"), {AnswerText({true, S})})
               : Format(Tr("line {0}: {1}"), {std::to_string(W.Line), AnswerText({true, S})})) +
      "\n";
  Text += "  " + Format(Tr("reference: {0}"), {AnswerText(W.Expected)}) + "\n";
  Text += "  " + Format(Tr("answer:    {0}"), {AnswerText(W.Got)}) + "\n";
  // With no known fault, Pass says where the reference departs, and pass 0 gets its own wording
  // since there is no pass to name.
  if (W.Faults.empty()) {
    Text += "  " +
            (W.Pass == 0 ? std::string(Tr("faults:    none known gives this answer; the "
                                          "reference's figures lead elsewhere at the first "
                                          "check, before any pass"))
                         : Format(Tr("faults:    none known gives this answer; the "
                                     "reference's figures lead elsewhere from pass {0}"),
                                  {std::to_string(W.Pass)})) +
            "\n";
  } else {
    std::string Names;
    for (size_t I = 0; I < W.Faults.size(); ++I) Names += (I ? ", " : "") + W.Faults[I];
    Text += "  " + Format(Tr("faults:    {0}"), {Names}) + "\n";
  }
  const std::string Trace = TraceText(TraceClipSegment(S, R));
  // Indents each line of the trace by four spaces; End - Start + 1 keeps the line's newline.
  for (size_t Start = 0; Start < Trace.size();) {
    const size_t End = Trace.find('\n', Start);
    Text += "    " + Trace.substr(Start, End - Start + 1);
    Start = End + 1;
  }
  return Text;
}

TJson WrongAnswerJson(const TWrongAnswer &W) {
  TJson Item = TJson::object();
  Item["line"] = W.Line;
  Item["segment"] = SegmentJson(W.Segment);
  // null stands for an invisible answer, as "clipped" does in an answer line.
  Item["expected"] = W.Expected.Visible ? SegmentJson(W.Expected.Clipped) : TJson(nullptr);
  Item["got"] = W.Got.Visible ? SegmentJson(W.Got.Clipped) : TJson(nullptr);
  Item["faults"] = W.Faults;
  Item["differs_from_pass"] = W.Pass;
  // run_alone appears only when true, so other items keep their shape.
  if (W.Alone) Item["run_alone"] = true;
  return Item;
}

std::string FaultLegend(const std::vector<std::string> &Names) {
  if (Names.empty()) return "";
  std::string Text = "\n" + std::string(Tr("The faults named above:")) + "\n";
  // Names with no sentence are left out of the legend.
  for (const std::string &Name : Names)
    if (const char *Sentence = FaultSentence(Name))
      Text += "  " + Format(Tr("{0}: the clipper {1}"), {Name, Tr(Sentence)}) + "\n";
  return Text;
}

void TCheckReport::Add(long Line, const TSubmitted &Got) {
  // Every answer added counts as checked, right or wrong; CountAll may replace this count.
  ++FChecked;
  if (auto Wrong = MarkAnswer(Line, Got, FRect))
    FWrong.push_back(std::move(*Wrong));
  else
    ++FRight;
}

std::string TCheckReport::Text() const {
  std::string Text =
      Format(Tr("{0} of {1} right"), {std::to_string(FRight), std::to_string(FChecked)}) + "\n";
  for (const TWrongAnswer &W : FWrong) Text += WrongAnswerText(W, FRect);
  return Text;
}

TJson TCheckReport::Json() const {
  TJson Json = TJson::object();
  Json["checked"] = FChecked;
  Json["right"] = FRight;
  TJson Wrong = TJson::array();
  for (const TWrongAnswer &W : FWrong) Wrong.push_back(WrongAnswerJson(W));
  Json["wrong"] = std::move(Wrong);
  return Json;
}
