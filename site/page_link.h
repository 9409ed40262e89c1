// The page's address after its '#' (window/point_link.h reads it), and the page's "Copy link":
// the address of the page with the points entered so far and, while the pass view shows a case
// of its own, that case's segment and area, which opened again enters the same points and
// shows the same case.
#pragma once

#include <cstddef>
#include <string>

// The longest address "Copy link" offers, in characters. Chromium refuses to open one of 2 MB
// (2,097,152 characters; one of 2,200,000 gives net::ERR_ABORTED, and the page stays blank).
// One of 1,500,000 opens, in 10 to 14 s headless on a busy machine whatever its points, as
// slowly as a bare page with as long a fragment: the time is the browser's, not the replay's.
inline constexpr size_t LongestLink = 1'500'000;

// The fragment without its '#', percent-escapes undone where they are well formed (a mail
// program may escape ';' or ','), as UTF-8.
std::string PageFragment();

// Makes the page's #PassCopyLink button put the link on the clipboard when it is clicked, and
// leave it on the button's data-link attribute, where the page's tests read it. A link longer
// than LongestLink is not offered: the button then says so, and names "Copy points".
void WireCopyLink();

// The page loaded again from its address, as when it is opened: for a link pasted into the tab
// that differs only after the '#', which the browser does not load by itself.
void StartAfresh();
