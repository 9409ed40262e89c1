// What clipdemo says of itself: the name its lines begin with, its usage and version, and the
// desktop entry its windows belong to. The class library says nothing of its own.
#pragma once

#include "geometry/types.h"

#include <vector>

class TApplication;
class TForm1;

void DescribeProgram(TApplication &Application);

// Whether the arguments left after the toolkit took its own ask for the pass view.
bool WantsPassView(int Argc, char **Argv);

// Enters Points in order as presses on Form's picture, through its own press handler (with
// the left button, no keys held), so that the picture, LastPoint and whatever watches the
// handler end as they would after those presses by hand. Any int32 is taken, as a press
// outside the picture while the button is held gives one.
void EnterPoints(TForm1 &Form, const std::vector<TPoint> &Points);
