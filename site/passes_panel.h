// The page's panel of passes beside the form: for each press on the picture, the segment from
// the point before it traced against the form's visible area and worded exactly as cliptrace
// prints it, shown at the next animation frame. The panel is a polite live region, so a screen
// reader hears each result.
#pragma once

class TForm1;

// Watches Form's presses from now on, by wrapping the picture's handler: the previous point and
// the visible area are read from the form itself just before the handler runs, so the panel
// shows what the window computes.
void WatchPasses(TForm1 &Form);
