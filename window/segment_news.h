// The one way to hear what the form did with a press: after Image1MouseDown has drawn, the form
// announces the segment it handled, the area it clipped it against and the answer it drew.
// The pass view, the page's panels, typed points and replays all hear it here; nothing outside
// the form touches its handlers, and nobody clips the segment again from globals.
#pragma once

#include "geometry/types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// What one press did: the segment from the previous point to the new one, as ClipSegment took
// it, the area, and ClipSegment's answer (Clipped is of no use when not Visible).
struct THandledSegment {
  TSegment Segment;
  TRect Area;
  bool Visible = false;
  TSegment Clipped;
  friend bool operator==(const THandledSegment &A, const THandledSegment &B) {
    return A.Segment == B.Segment && A.Area == B.Area && A.Visible == B.Visible &&
           (!A.Visible || A.Clipped == B.Clipped);
  }
};

using TSegmentListener = std::function<void(const THandledSegment &)>;

class TSegmentNews {
  struct TListeners;

public:
  // Hearing stops when the last copy of it is gone, or the news is; either may go first.
  class THearing {
  public:
    THearing() = default;
    THearing(THearing &&) noexcept = default;
    THearing &operator=(THearing &&) noexcept;
    THearing(const THearing &) = delete;
    THearing &operator=(const THearing &) = delete;
    ~THearing();
    // Stops hearing now; nothing is heard after it, not even within the announcement.
    void Stop();

  private:
    friend class TSegmentNews;
    std::weak_ptr<TListeners> FListeners;
    size_t FKey = 0;
  };

  TSegmentNews();
  TSegmentNews(const TSegmentNews &) = delete;
  TSegmentNews &operator=(const TSegmentNews &) = delete;

  // Listener hears every segment announced from now on, in the order announced, after those who
  // listened before it.
  [[nodiscard]] THearing Listen(TSegmentListener Listener);
  // Tells every listener in turn. One who starts listening meanwhile hears the next one.
  void Announce(const THandledSegment &Handled) const;
  size_t ListenerCount() const;

private:
  std::shared_ptr<TListeners> FListeners;
};
