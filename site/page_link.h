// The page's "Copy link": the address of the page with the points entered so far, which
// opened again enters the same points. The fragment is "#points=X,Y;X,Y;...": integers with
// an optional '-', no spaces, ';' between the points, in the order entered.
#pragma once

#include "geometry/types.h"

#include <string>
#include <vector>

// "X,Y;X,Y;..." for Points; empty for none.
std::string PointsFragment(const std::vector<TPoint> &Points);

// The address's fragment without its '#', percent-escapes undone where they are well formed
// (a mail program may escape ';' or ','), as UTF-8.
std::string PageFragment();

// Makes the page's #PassCopyLink button put the link on the clipboard when it is clicked, and
// leave it on the button's data-link attribute, where the page's tests read it.
void WireCopyLink();
