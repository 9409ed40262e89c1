// The practice's engine without a toolkit: the deal against cliptrace --exam, the questions of
// a segment against its trace, the faults named at every kind of question (at the verdict the
// very ones cliptrace --check names), hostile typing, and the record read back by --check.
#include "tests/unit/run_cli.h"
#include "trace/clip_trace.h"
#include "trace/clip_variants.h"
#include "trace/exam.h"
#include "trace/practice_answer.h"
#include "trace/practice_deal.h"
#include "trace/practice_questions.h"
#include "trace/practice_session.h"
#include "trace/trace_format.h"
#include "trace/variant_trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

TSegment SegmentOfLine(const std::string &Line) {
  std::istringstream In(Line);
  TSegment S;
  In >> S.P1.X >> S.P1.Y >> S.P2.X >> S.P2.Y;
  return S;
}

// The segments of cliptrace --exam's output, comments aside.
std::vector<TSegment> ExamOutput(uint64_t Seed) {
  const TRun Run = RunCli({"--exam", "--seed", std::to_string(Seed)});
  EXPECT_EQ(Run.Status, 0);
  std::vector<TSegment> Set;
  std::istringstream In(Run.Out);
  for (std::string Line; std::getline(In, Line);)
    if (!Line.empty() && Line[0] != '#') Set.push_back(SegmentOfLine(Line));
  return Set;
}

TEST(PracticeDeal, IsTheExamSetsOfTheSeedAndTheNextOnes) {
  for (const uint64_t Seed : {uint64_t{1}, uint64_t{7}, uint64_t{20261201}}) {
    TPracticeDeal Deal(Seed, TPracticeLevel::All);
    for (const uint64_t Set : {Seed, Seed + 1}) {
      const std::vector<TSegment> Exam = ExamOutput(Set);
      ASSERT_EQ(Exam.size(), static_cast<size_t>(DefaultExamCount));
      for (size_t I = 0; I < Exam.size(); ++I) {
        const std::optional<TDealt> D = Deal.Next();
        ASSERT_TRUE(D);
        EXPECT_EQ(D->Item.Segment, Exam[I])
            << "seed " << Seed << ", set " << Set << ", line " << I + 1;
        EXPECT_EQ(D->SetSeed, Set);
        EXPECT_EQ(D->Line, static_cast<int>(I) + 1);
      }
    }
  }
}

// Each level deals, in the sets' order, the segments it covers and no others; the traps are the
// five trap kinds, which every set holds.
TEST(PracticeDeal, LevelsKeepTheSetsOrderAndTheirKinds) {
  const std::vector<TExamItem> Set = MakeExam(3, DefaultExamCount, WindowVisibleArea);
  for (const TPracticeLevel Level : PracticeLevels) {
    TPracticeDeal Deal(3, Level);
    std::set<std::string> Kinds;
    for (size_t I = 0; I < Set.size(); ++I) {
      const size_t Passes = TraceClipSegment(Set[I].Segment, WindowVisibleArea).Passes.size();
      const bool Covered = LevelCovers(Level, Set[I]);
      switch (Level) {
      case TPracticeLevel::Easy:
        EXPECT_EQ(Covered, Passes == 0);
        break;
      case TPracticeLevel::OnePass:
        EXPECT_EQ(Covered, Passes == 1);
        break;
      case TPracticeLevel::SeveralPasses:
        EXPECT_EQ(Covered, Passes >= 2);
        break;
      default:
        break;
      }
      if (!Covered) continue;
      const std::optional<TDealt> D = Deal.Next();
      ASSERT_TRUE(D);
      EXPECT_EQ(D->SetSeed, 3U);
      EXPECT_EQ(D->Line, static_cast<int>(I) + 1);
      Kinds.insert(Set[I].Kind);
    }
    EXPECT_EQ(Deal.Next()->SetSeed, 4U); // and on into the next set
    if (Level == TPracticeLevel::Traps) {
      EXPECT_EQ(Kinds.size(), 5U);
      EXPECT_TRUE(Kinds.count("the first end inside: the exchange is not undone"));
      EXPECT_TRUE(Kinds.count("an end on column 519, which is inside"));
      EXPECT_TRUE(Kinds.count("an end on row 351, which is inside"));
    }
  }
}

// Ends near the window, some far enough out for 32-bit products to overflow.
std::vector<TSegment> RandomSegments(int Count) {
  TExamRandom Random(424242);
  std::vector<TSegment> Set;
  for (int I = 0; I < Count; ++I) {
    const int64_t Span = I % 7 == 0 ? int64_t{1} << 31 : 400;
    const auto F = [&](int64_t Mid) {
      return static_cast<int32_t>(
          std::clamp<int64_t>(Random.Between(Mid - Span, Mid + Span), INT32_MIN, INT32_MAX));
    };
    Set.push_back({{F(285), F(200)}, {F(285), F(200)}});
  }
  return Set;
}

// The recorded loop is the variants' own: the same answer under every rule, and under the
// reference's rules the window's passes.
TEST(VariantTrace, RunsAsTheVariantsAndTheReference) {
  const std::vector<TSegment> Set = RandomSegments(3000);
  for (const TSegment &S : Set) {
    for (const TFault &F : KnownFaults())
      for (const TClipRules &V : F.Variants)
        ASSERT_EQ(TraceWithRules(S, WindowVisibleArea, V).Answer,
                  AnswerWithRules(S, WindowVisibleArea, V))
            << F.Name << " on " << S.P1.X << " " << S.P1.Y << " " << S.P2.X << " " << S.P2.Y;
    TClipRules Reference;
    Reference.Step = TruncatedStep;
    const TVariantTrace V = TraceWithRules(S, WindowVisibleArea, Reference);
    const TClipTrace T = TraceClipSegment(S, WindowVisibleArea);
    ASSERT_EQ(V.Passes.size(), T.Passes.size());
    for (size_t I = 0; I < T.Passes.size(); ++I) {
      EXPECT_EQ(V.Passes[I].Exchanged, T.Passes[I].Exchanged);
      EXPECT_EQ(V.Passes[I].Edge, T.Passes[I].Edge);
      EXPECT_EQ(V.Passes[I].Moved, T.Passes[I].Moved);
      EXPECT_EQ(V.Passes[I].MovedCode, T.Passes[I].MovedCode);
    }
  }
}

std::string Kinds(const std::vector<TPracticeQuestion> &Q) {
  std::string Text;
  for (const TPracticeQuestion &Item : Q)
    Text += std::string(Text.empty() ? "" : " ") + QuestionKindName(Item.Kind) +
            (Item.Pass ? std::to_string(Item.Pass) : "") + "=" + PracticeAnswerText(Item.Right);
  return Text;
}

TEST(PracticeQuestions, FollowTheMethodWithTheReferencesAnswers) {
  const struct {
    TSegment Segment;
    const char *Questions;
  } Cases[] = {
      {{{100, 100}, {200, 300}}, "codes=0000 0000 test=visible verdict=100 100 200 300"},
      {{{10, 200}, {10, 300}}, "codes=0001 0001 test=invisible verdict=none"},
      {{{200, 150}, {20, 400}},
       "codes=0000 1001 test=passes exchange1=yes edge1=left moved1=50 359 code1=1000 "
       "exchange2=no edge2=bottom moved2=55 351 code2=0000 verdict=55 351 200 150"},
      {{{27, 349}, {154, 362}},
       "codes=0001 1000 test=passes exchange1=no edge1=left moved1=50 351 code1=0000 "
       "exchange2=yes edge2=bottom moved2=50 351 code2=0000 verdict=50 351 50 351"},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(Kinds(PracticeQuestions(TraceClipSegment(C.Segment, WindowVisibleArea))),
              C.Questions);
}

const TPracticeQuestion &QuestionOf(const std::vector<TPracticeQuestion> &All, TQuestionKind Kind,
                                    int Pass) {
  for (const TPracticeQuestion &Q : All)
    if (Q.Kind == Kind && Q.Pass == Pass) return Q;
  throw std::logic_error("no such question");
}

// cliptrace --check --json's faults for the answer Typed to Segment.
std::string CheckFaults(const TSegment &Segment, const std::string &Typed) {
  const TRun Run = RunCli({"--check", "--json"},
                          std::to_string(Segment.P1.X) + " " + std::to_string(Segment.P1.Y) + " " +
                              std::to_string(Segment.P2.X) + " " + std::to_string(Segment.P2.Y) +
                              " -> " + Typed + "\n");
  const size_t At = Run.Out.find("\"faults\":[");
  if (At == std::string::npos) return "(right)";
  std::string Names = Run.Out.substr(At + 10, Run.Out.find(']', At) - At - 10);
  std::erase(Names, '"');
  return Names;
}

std::string Joined(const std::vector<std::string> &Names) {
  std::string Text;
  for (const std::string &N : Names) Text += (Text.empty() ? "" : ",") + N;
  return Text;
}

// A wrong figure at each kind of question, and the faults whose variants give exactly it.
TEST(PracticeQuestions, NameTheFaultsThatGiveAWrongFigure) {
  const TSegment Exchange{{200, 150}, {20, 400}}, Column{{300, 200}, {600, 200}},
      OnColumn{{519, 200}, {600, 200}}, Floor{{40, 60}, {60, 51}};
  const struct {
    TSegment Segment;
    TQuestionKind Kind;
    int Pass;
    const char *Typed;
    const char *Faults;
  } Cases[] = {
      {OnColumn, TQuestionKind::Codes, 0, "0100 0100", "open-edges"},
      {OnColumn, TQuestionKind::Codes, 0, "0010 0100", ""},
      {OnColumn, TQuestionKind::Test, 0, "invisible", "open-edges"},
      {Exchange, TQuestionKind::Test, 0, "visible", ""},
      {Exchange, TQuestionKind::Exchange, 1, "no", "no-exchange"},
      {Exchange, TQuestionKind::Edge, 1, "bottom", "edge-order"},
      {Exchange, TQuestionKind::Moved, 1, "50 358", "floor-division,rounding,floating-point"},
      {Exchange, TQuestionKind::Moved, 1, "55 351", "edge-order"},
      {Exchange, TQuestionKind::Moved, 1, "50 360", ""},
      {Floor, TQuestionKind::Moved, 1, "50 55", "floor-division,rounding,floating-point"},
      {Column, TQuestionKind::Moved, 1, "518 200", "open-edges"},
      {Column, TQuestionKind::Code, 1, "0100", "open-edges"},
      {Exchange, TQuestionKind::Verdict, 0, "200 150 55 351", "no-exchange,exchange-undone"},
      {Floor, TQuestionKind::Verdict, 0, "50 55 60 51", "floor-division,rounding,floating-point"},
      {Column, TQuestionKind::Verdict, 0, "518 200 300 200", "open-edges"},
      {Exchange, TQuestionKind::Verdict, 0, "1 2 3 4", ""},
  };
  for (const auto &C : Cases) {
    const TClipTrace T = TraceClipSegment(C.Segment, WindowVisibleArea);
    const TPracticeQuestion Q = QuestionOf(PracticeQuestions(T), C.Kind, C.Pass);
    const std::optional<TPracticeAnswer> Got = ParsePracticeAnswer(C.Kind, C.Typed);
    ASSERT_TRUE(Got) << C.Typed;
    EXPECT_FALSE(SameAnswer(*Got, Q.Right)) << C.Typed;
    EXPECT_EQ(Joined(FaultsAt(T, Q, *Got)), C.Faults)
        << QuestionKindName(C.Kind) << " " << C.Pass << ": " << C.Typed;
    if (C.Kind == TQuestionKind::Verdict) {
      EXPECT_EQ(CheckFaults(C.Segment, C.Typed), C.Faults);
    }
  }
}

// At the verdict the practice names what --check names, for every fault's answer over the
// sets the practice deals.
TEST(PracticeQuestions, AtTheVerdictNameWhatTheCheckerNames) {
  int Compared = 0;
  for (const TExamItem &Item : MakeExam(5, DefaultExamCount, WindowVisibleArea)) {
    const TClipTrace T = TraceClipSegment(Item.Segment, WindowVisibleArea);
    const TPracticeQuestion Q = PracticeQuestions(T).back();
    for (const TFault &F : KnownFaults()) {
      TPracticeAnswer Got = Q.Right;
      Got.Clipped = AnswerWithRules(Item.Segment, WindowVisibleArea, F.Variants.front());
      if (SameAnswer(Got, Q.Right)) continue;
      const std::string Faults = Joined(FaultsAt(T, Q, Got));
      EXPECT_NE(Faults.find(F.Name), std::string::npos) << F.Name;
      EXPECT_EQ(CheckFaults(Item.Segment, PracticeAnswerText(Got)), Faults) << F.Name;
      ++Compared;
    }
  }
  EXPECT_GT(Compared, 40);
}

// Every line of the rule shown is a line of cliptrace's trace.
TEST(PracticeQuestions, RuleLinesAreTheTracesLines) {
  for (const TSegment &S : RandomSegments(300)) {
    const TClipTrace T = TraceClipSegment(S, WindowVisibleArea);
    const std::string Trace = TraceText(T);
    for (const TPracticeQuestion &Q : PracticeQuestions(T)) {
      const std::vector<std::string> Lines = RuleLines(T, Q);
      ASSERT_FALSE(Lines.empty());
      for (const std::string &Line : Lines)
        EXPECT_NE(Trace.find(Line + "\n"), std::string::npos) << Line;
    }
  }
}

TEST(PracticeAnswer, ReadsWhatIsTypedAndNothingElse) {
  using K = TQuestionKind;
  const std::string Long(MaxTypedAnswer + 1, ' ');
  const struct {
    TQuestionKind Kind;
    std::string Typed;
    const char *Read; // PracticeAnswerText, or null for no answer
  } Cases[] = {
      {K::Codes, "0001 1000", "0001 1000"},
      {K::Codes, " 0001,1000\t", "0001 1000"},
      {K::Codes, "0001 1000 0000", nullptr},
      {K::Codes, "0002 1000", nullptr},
      {K::Codes, "001 1000", nullptr},
      {K::Codes, "0001", nullptr},
      {K::Code, "1000", "1000"},
      {K::Code, "1000 0000", nullptr},
      {K::Code, "1", nullptr},
      {K::Test, "Visible", "visible"},
      {K::Test, "INVISIBLE", "invisible"},
      {K::Test, "passes", "passes"},
      {K::Test, "ВИДИМ", "visible"},
      {K::Test, "Невидим", "invisible"},
      {K::Test, "проходы", "passes"},
      {K::Test, "3", "passes"},
      {K::Test, "4", nullptr},
      {K::Test, "visible at once", nullptr},
      {K::Exchange, "yes", "yes"},
      {K::Exchange, "Да", "yes"},
      {K::Exchange, "нет", "no"},
      {K::Exchange, "2", "no"},
      {K::Edge, "bottom", "bottom"},
      {K::Edge, "ЛЕВАЯ", "left"},
      {K::Edge, "верхняя", "top"},
      {K::Edge, "Правая", "right"},
      {K::Edge, "нижняя", "bottom"},
      {K::Edge, "4", "bottom"},
      {K::Edge, "0", nullptr},
      {K::Moved, "50 359", "50 359"},
      {K::Moved, "50, -359", "50 -359"},
      {K::Moved, "-2147483648 2147483647", "-2147483648 2147483647"},
      {K::Moved, "2147483648 0", nullptr},
      {K::Moved, "+5 3", nullptr},
      {K::Moved, "5.5 3", nullptr},
      {K::Moved, "1", nullptr},
      {K::Verdict, "55 351 200 150", "55 351 200 150"},
      {K::Verdict, "none", "none"},
      {K::Verdict, "НЕТ", "none"},
      {K::Verdict, "1", nullptr},
      {K::Verdict, "55 351 200", nullptr},
      {K::Verdict, "none 1", nullptr},
      {K::Codes, "", nullptr},
      {K::Verdict, Long, nullptr},
      {K::Verdict, "55 351 200 150" + std::string(MaxTypedAnswer, ' '), nullptr},
      {K::Test, std::string("vis\0ible", 8), nullptr},
      {K::Test, "\xff\xfe\xd0", nullptr},
      {K::Exchange, "\xd0", nullptr},
      {K::Exchange, "\xd0\x94\xd0", nullptr},
      {K::Edge, "left\xc2\xa0", nullptr},
  };
  for (const auto &C : Cases) {
    const std::optional<TPracticeAnswer> A = ParsePracticeAnswer(C.Kind, C.Typed);
    if (C.Read == nullptr) {
      EXPECT_FALSE(A) << QuestionKindName(C.Kind) << ": '" << C.Typed << "'";
      continue;
    }
    ASSERT_TRUE(A) << QuestionKindName(C.Kind) << ": '" << C.Typed << "'";
    EXPECT_EQ(PracticeAnswerText(*A), C.Read);
  }
  // Any bytes at all, at any length up to the bound and past it: an answer or none, no more.
  TExamRandom Random(99);
  for (int I = 0; I < 20000; ++I) {
    std::string Bytes(static_cast<size_t>(Random.Between(0, MaxTypedAnswer + 8)), '\0');
    for (char &B : Bytes) B = static_cast<char>(Random.Between(0, 255));
    for (int Kind = 0; Kind <= static_cast<int>(K::Verdict); ++Kind)
      (void)ParsePracticeAnswer(static_cast<TQuestionKind>(Kind), Bytes);
  }
}

// Every question of a segment answered right, then a session whose only mistakes are in the
// verdicts: the score counts them, and --check marks the copied answers alike.
TEST(PracticeSession, ScoresAndHandsInWhatTheCheckerMarksAlike) {
  TPracticeSession Session(7);
  int Wrong = 0;
  for (int Segment = 0; Segment < 12; ++Segment) {
    const size_t Count = Session.Questions().size();
    for (size_t I = 0; I < Count; ++I) {
      const TPracticeQuestion &Q = Session.Question();
      std::string Typed = PracticeAnswerText(Q.Right);
      if (Q.Kind == TQuestionKind::Verdict && Segment % 3 == 1) {
        Typed = Q.Right.Clipped.Visible ? "none" : "1 2 3 4";
        const TPracticeFeedback F = Session.Answer(Typed);
        EXPECT_EQ(F.Result, TCheckResult::Wrong);
        ++Wrong;
        Typed = PracticeAnswerText(Q.Right);
      }
      EXPECT_EQ(Session.Answer("no answer at all").Result, TCheckResult::NotAnAnswer);
      const TPracticeFeedback F = Session.Answer(Typed);
      EXPECT_EQ(F.Result, TCheckResult::Right) << Typed << "\n" << F.Text;
    }
    EXPECT_TRUE(Session.Done());
    EXPECT_EQ(Session.Finished(), Segment + 1);
    Session.Next();
  }
  EXPECT_EQ(Session.AllRight(), 12 - Wrong);
  const TRun Run = RunCli({"--check"}, Session.AnswersText());
  EXPECT_EQ(Run.Status, 1) << Run.Err;
  EXPECT_EQ(Run.Out.substr(0, Run.Out.find('\n')), std::to_string(12 - Wrong) + " of 12 right");
  // The session's first segment is the set's first line.
  EXPECT_EQ(Session.Record().front().Dealt.Item.Segment, ExamOutput(7).front());
}

TEST(PracticeSession, ShownAnswersMoveOnAndCountAgainstTheSegment) {
  TPracticeSession Session(11, TPracticeLevel::OnePass);
  ASSERT_EQ(Session.Trace().Passes.size(), 1U);
  EXPECT_EQ(Session.Answer(PracticeAnswerText(Session.Question().Right)).Result,
            TCheckResult::Right);
  while (!Session.Done()) EXPECT_EQ(Session.ShowAnswer().Result, TCheckResult::Shown);
  EXPECT_EQ(Session.Finished(), 1);
  EXPECT_EQ(Session.AllRight(), 0);
  EXPECT_EQ(Session.RightAtFirst(), 1);
  EXPECT_NE(Session.AnswersText().find("the answer was shown"), std::string::npos);
  // Nothing answered to hand in: the checker says so.
  EXPECT_EQ(RunCli({"--check"}, Session.AnswersText()).Status, 2);
  // A level that does not cover the segment deals the next one it covers.
  Session.Next();
  const TDealt Before = Session.Dealt();
  Session.SetLevel(TPracticeLevel::Easy);
  EXPECT_TRUE(Session.Trace().Passes.empty());
  EXPECT_TRUE(Before.SetSeed < Session.Dealt().SetSeed || Before.Line < Session.Dealt().Line);
}

} // namespace
