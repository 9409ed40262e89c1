#include "window/segment_news.h"

#include <algorithm>
#include <utility>

// Keys rather than positions, so that a listener who stops during an announcement takes no
// one else's turn. The vector is small (a listener per view), and copied per announcement only
// as keys.
struct TSegmentNews::TListeners {
  struct TEntry {
    size_t Key;
    std::shared_ptr<TSegmentListener> Listener;
  };
  std::vector<TEntry> Entries;
  size_t NextKey = 1;
};

TSegmentNews::TSegmentNews() : FListeners(std::make_shared<TListeners>()) {}

TSegmentNews::THearing TSegmentNews::Listen(TSegmentListener Listener) {
  THearing Hearing;
  Hearing.FListeners = FListeners;
  Hearing.FKey = FListeners->NextKey++;
  FListeners->Entries.push_back(
      {Hearing.FKey, std::make_shared<TSegmentListener>(std::move(Listener))});
  return Hearing;
}

// The listeners of the moment, each held while it runs, so that one who stops hearing (its
// view deleted) in another's turn is neither called nor freed under its own call.
void TSegmentNews::Announce(const THandledSegment &Handled) const {
  const std::vector<TListeners::TEntry> Now = FListeners->Entries;
  for (const TListeners::TEntry &E : Now) {
    const auto Still = std::find_if(FListeners->Entries.begin(), FListeners->Entries.end(),
                                    [&E](const TListeners::TEntry &In) { return In.Key == E.Key; });
    if (Still != FListeners->Entries.end() && *E.Listener) (*E.Listener)(Handled);
  }
}

size_t TSegmentNews::ListenerCount() const {
  return FListeners->Entries.size();
}

void TSegmentNews::THearing::Stop() {
  if (const std::shared_ptr<TListeners> L = FListeners.lock())
    std::erase_if(L->Entries, [this](const TListeners::TEntry &E) { return E.Key == FKey; });
  FListeners.reset();
}

TSegmentNews::THearing &TSegmentNews::THearing::operator=(THearing &&Other) noexcept {
  if (this != &Other) {
    Stop();
    FListeners = std::move(Other.FListeners);
    FKey = Other.FKey;
    Other.FListeners.reset();
  }
  return *this;
}

TSegmentNews::THearing::~THearing() {
  Stop();
}
