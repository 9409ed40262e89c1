// Where a window beside the main form goes: at the right of it, as its layout has it, or
// elsewhere on the main form's screen where it would stick out there.
#pragma once

class TForm;

// From View's layout position, once. Positions are the frames'; a frame's size is its client
// size with the allowance for the window manager's frame (FrameSide, FrameTitle), at the
// screen's scale.
void PlaceFormBeside(TForm &View, const TForm &Main);
