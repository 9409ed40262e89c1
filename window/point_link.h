// The scene a page's address names after its '#': the presses to replay and, for the pass view,
// a case of its own to explore. index.html#points=100,100;27,349&segment=0,0,300,200&area=50,50,
// 519,351: any part may stand alone, each at most once, in any order, joined by '&'.
//   points=  X,Y or "X Y" pairs (one or more spaces), apart by ';' or a newline (a last newline,
//            as "Copy points" ends its text, is allowed); "points=" alone names none
//   segment= X1,Y1,X2,Y2           area= Left,Top,Right,Bottom, with Left <= Right, Top <= Bottom
// Figures are decimal int32, with an optional '-' and nothing else. An empty fragment names
// nothing. Anything else, even one stray character, is no scene at all.
#pragma once

#include "geometry/types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TSceneLink {
  std::vector<TPoint> Points;
  std::optional<TSegment> Segment;
  std::optional<TRect> Area;
};

struct TSceneReading {
  std::optional<TSceneLink> Scene; // null when the fragment names no scene
  // Otherwise: the first word that is wrong, as it stands (cut to a few characters for a
  // notice), and where it begins, counting the fragment's characters from 1.
  std::string Token;
  size_t Place = 0;
};

TSceneReading ReadSceneLink(std::string_view Fragment);

// The points alone, or null when the fragment names no scene.
std::optional<std::vector<TPoint>> PointsOfLink(std::string_view Fragment);

// The fragment that names Scene, without the '#': its points as X,Y;X,Y, then its segment and
// area where it has them. ReadSceneLink reads it back as Scene.
std::string SceneFragment(const TSceneLink &Scene);
