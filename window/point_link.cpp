/*
 * Reads and writes a fragment of parts joined by '&', each "key=value", with the keys points,
 * segment and area. ReadSceneLink walks the parts in order and hands each value to a TPartReader,
 * which parses whole int32 figures into the TSceneReading. The first fault empties Scene and
 * records the wrong word with its 1-based place in the fragment. PointsOfLink keeps only the
 * points, and SceneFragment writes text that ReadSceneLink reads back.
 */
#include "window/point_link.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

// A whole int32 of Text: digits with an optional leading '-', no '+', no blanks.
bool Figure(std::string_view Text, int32_t &Value) {
  // The '+' check and the end check make "+5" and "5x" fail; " 5" and values outside int32 fail
  // through from_chars' error code.
  if (Text.empty() || Text[0] == '+') return false;
  const char *End = Text.data() + Text.size();
  const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
  return Ec == std::errc() && Ptr == End;
}

// Reads one part; on a fault, records the wrong word and its place in the whole fragment.
class TPartReader {
public:
  TPartReader(std::string_view Fragment, TSceneReading &Reading)
      : FFragment(Fragment), FReading(Reading) {}

  bool Fail(std::string_view Word) {
    FReading.Scene.reset();
    // Word must be a view into the fragment given at construction, so its offset is its place: a
    // word at offset 8 gives Place 9.
    FReading.Token = std::string(Word.substr(0, 40));
    FReading.Place = static_cast<size_t>(Word.data() - FFragment.data()) + 1;
    return false;
  }

  // Count figures apart by commas, the whole of Text.
  bool Figures(std::string_view Text, int32_t *Out, int Count) {
    for (int I = 0; I < Count; ++I) {
      // Each figure but the last ends at the next comma, and the last takes the rest, so
      // "1,2,3,4,5" fails on "4,5".
      const size_t Comma = I + 1 < Count ? Text.find(',') : std::string_view::npos;
      const std::string_view Word = Text.substr(0, Comma);
      // An empty word, as in "1,,3,4", is reported by the character where it should start, here
      // the second comma.
      if (!Figure(Word, Out[I])) return Fail(Word.empty() ? Text.substr(0, 1) : Word);
      if (I + 1 < Count) {
        // Too few figures, as "1,2,3", fail on an empty word just past the end of Text.
        if (Comma == std::string_view::npos) return Fail(Text.substr(Text.size()));
        Text.remove_prefix(Comma + 1);
      }
    }
    return true;
  }

  // "X,Y" or "X Y", the spaces one or more.
  bool Pair(std::string_view Text, TPoint &P) {
    // A comma separates when there is one; otherwise the first run of spaces does, so "7   9"
    // gives Apart 1 and Next 4.
    size_t Apart = Text.find(',');
    size_t Next = Apart + 1;
    if (Apart == std::string_view::npos) {
      Apart = Text.find(' ');
      Next = Text.find_first_not_of(' ', Apart);
      if (Apart == std::string_view::npos) return Fail(Text);
      if (Next == std::string_view::npos) Next = Text.size();
    }
    const std::string_view X = Text.substr(0, Apart), Y = Text.substr(Next);
    if (!Figure(X, P.X)) return Fail(X.empty() ? Text.substr(0, 1) : X);
    // An empty Y, as in "7," or "7 ", is reported at the separator.
    if (!Figure(Y, P.Y)) return Fail(Y.empty() ? Text.substr(Apart, 1) : Y);
    return true;
  }

  bool Points(std::string_view Text, std::vector<TPoint> &Points) {
    // An empty value gives no points rather than a fault.
    if (Text.empty()) return true;
    if (Text.back() == '\n') Text.remove_suffix(1); // as "Copy points" ends its text
    for (;;) {
      // ';' and newline both end a pair; an empty piece, as from ";;", fails in Pair.
      const size_t End = Text.find_first_of(";\n");
      TPoint P;
      if (!Pair(Text.substr(0, End), P)) return false;
      Points.push_back(P);
      if (End == std::string_view::npos) return true;
      Text.remove_prefix(End + 1);
    }
  }

private:
  std::string_view FFragment;
  TSceneReading &FReading;
};

} // namespace

TSceneReading ReadSceneLink(std::string_view Fragment) {
  TSceneReading Reading;
  // Scene exists from the start, so an empty fragment reads as a scene with nothing set; only Fail
  // takes it away.
  Reading.Scene.emplace();
  TSceneLink &Scene = *Reading.Scene;
  TPartReader Reader(Fragment, Reading);
  if (Fragment.empty()) return Reading;
  // Needed because an empty points list cannot show that the key was already read.
  bool HasPoints = false;
  std::string_view Rest = Fragment;
  for (;;) {
    const size_t End = Rest.find('&');
    const std::string_view Part = Rest.substr(0, End);
    const size_t Equals = Part.find('=');
    const std::string_view Key = Part.substr(0, Equals);
    const std::string_view Value =
        Equals == std::string_view::npos ? std::string_view() : Part.substr(Equals + 1);
    if (Equals == std::string_view::npos) {
      // This also catches the empty part left by "&&" or a trailing '&'.
      Reader.Fail(Part.empty() ? Rest.substr(0, 1) : Part);
      return Reading;
    }
    // Each key is taken once; a repeat falls to the last branch and fails.
    if (Key == "points" && !HasPoints) {
      HasPoints = true;
      if (!Reader.Points(Value, Scene.Points)) return Reading;
    } else if (Key == "segment" && !Scene.Segment) {
      int32_t F[4];
      if (!Reader.Figures(Value, F, 4)) return Reading;
      Scene.Segment = TSegment{{F[0], F[1]}, {F[2], F[3]}};
    } else if (Key == "area" && !Scene.Area) {
      int32_t F[4];
      if (!Reader.Figures(Value, F, 4)) return Reading;
      // "area=10,0,5,5" fails on its whole value, since left exceeds right.
      if (F[0] > F[2] || F[1] > F[3]) {
        Reader.Fail(Value);
        return Reading;
      }
      Scene.Area = TRect{F[0], F[1], F[2], F[3]};
    } else {
      Reader.Fail(Key.empty() ? Part.substr(0, 1) : Key); // unknown, or said twice
      return Reading;
    }
    if (End == std::string_view::npos) return Reading;
    Rest.remove_prefix(End + 1);
  }
}

std::optional<std::vector<TPoint>> PointsOfLink(std::string_view Fragment) {
  TSceneReading Reading = ReadSceneLink(Fragment);
  // Only a fault gives nullopt; a fragment without points gives an empty list.
  if (!Reading.Scene) return std::nullopt;
  return std::move(Reading.Scene->Points);
}

std::string SceneFragment(const TSceneLink &Scene) {
  // "points=" is always written, even empty, which reads back as no points; two points and an area
  // give "points=1,2;3,4&area=0,0,10,10".
  std::string Text = "points=";
  for (size_t I = 0; I < Scene.Points.size(); ++I) {
    if (I) Text += ';';
    Text += std::to_string(Scene.Points[I].X) + "," + std::to_string(Scene.Points[I].Y);
  }
  const auto Four = [&Text](const char *Key, int32_t A, int32_t B, int32_t C, int32_t D) {
    Text += std::string("&") + Key + "=" + std::to_string(A) + "," + std::to_string(B) + "," +
            std::to_string(C) + "," + std::to_string(D);
  };
  if (Scene.Segment)
    Four("segment", Scene.Segment->P1.X, Scene.Segment->P1.Y, Scene.Segment->P2.X,
         Scene.Segment->P2.Y);
  if (Scene.Area)
    Four("area", Scene.Area->Left, Scene.Area->Top, Scene.Area->Right, Scene.Area->Bottom);
  return Text;
}
