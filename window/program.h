// What clipdemo says of itself: the name its lines begin with, its usage and version, and the
// desktop entry its windows belong to. The class library says nothing of its own.
#pragma once

class TApplication;

void DescribeProgram(TApplication &Application);

// Whether the arguments left after the toolkit took its own ask for the pass view.
bool WantsPassView(int Argc, char **Argv);
