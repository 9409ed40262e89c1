#include "cliptrace/check_report.h"

#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "trace/translation.h"

int FirstPassLeadingElsewhere(const TSegment &Source, const TRect &R, const TAnswer &Got) {
  const TClipTrace T = TraceClipSegment(Source, R);
  const int Passes = static_cast<int>(T.Passes.size());
  // A verdict that differs: the reference decides it in its last pass, or at once.
  if (Got.Visible != T.Visible) return Passes;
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

void TCheckReport::Add(long Line, const TSubmitted &Got) {
  ++FChecked;
  const TAnswer Expected = ReferenceAnswer(Got.Segment, FRect);
  if (Expected == Got.Answer) {
    ++FRight;
    return;
  }
  FWrong.push_back({Line, Got.Segment, Expected, Got.Answer,
                    FaultsGiving(Got.Segment, FRect, Got.Answer),
                    FirstPassLeadingElsewhere(Got.Segment, FRect, Got.Answer)});
}

std::string TCheckReport::Text() const {
  // The answers ("none" among them) and the fault names are written as the input and scripts
  // write them, in every language.
  std::string Text =
      Format(Tr("{0} of {1} right"), {std::to_string(FRight), std::to_string(FChecked)}) + "\n";
  for (const TWrongAnswer &W : FWrong) {
    const TSegment &S = W.Segment;
    Text +=
        "\n" + Format(Tr("line {0}: {1}"), {std::to_string(W.Line), AnswerText({true, S})}) + "\n";
    Text += "  " + Format(Tr("reference: {0}"), {AnswerText(W.Expected)}) + "\n";
    Text += "  " + Format(Tr("answer:    {0}"), {AnswerText(W.Got)}) + "\n";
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
    const std::string Trace = TraceText(TraceClipSegment(S, FRect));
    for (size_t Start = 0; Start < Trace.size();) {
      const size_t End = Trace.find('\n', Start);
      Text += "    " + Trace.substr(Start, End - Start + 1);
      Start = End + 1;
    }
  }
  return Text;
}

TJson TCheckReport::Json() const {
  TJson Json = TJson::object();
  Json["checked"] = FChecked;
  Json["right"] = FRight;
  TJson Wrong = TJson::array();
  for (const TWrongAnswer &W : FWrong) {
    TJson Item = TJson::object();
    Item["line"] = W.Line;
    Item["segment"] = SegmentJson(W.Segment);
    Item["expected"] = W.Expected.Visible ? SegmentJson(W.Expected.Clipped) : TJson(nullptr);
    Item["got"] = W.Got.Visible ? SegmentJson(W.Got.Clipped) : TJson(nullptr);
    Item["faults"] = W.Faults;
    Item["differs_from_pass"] = W.Pass;
    Wrong.push_back(std::move(Item));
  }
  Json["wrong"] = std::move(Wrong);
  return Json;
}
