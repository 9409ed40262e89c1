// The page's two parts: the demonstration (the form and the pass view) and the practice view,
// one shown at a time. The practice is reached by the switch at the top (#parts) and by the
// address: index.html#practice deals from a new seed, #practice=SEED from that seed's set.
#pragma once

#include <string>

// Shows the part Fragment asks for, and follows the address's changes from now on. Once the
// practice has a seed, the address names it (#practice=SEED), so that a reload or a copied
// address deals the same segments.
void WirePracticePart(const std::string &Fragment);
