// The events the page delivers to the program, and the pictures' changes that wait for their
// end, so that a press, however many shapes it draws, reaches the screen as one update.
#pragma once

struct TNativeControl;

// Runs an event the page delivers: changes to the pictures wait for its end, when the outermost
// one puts them on their canvases.
void BeginEvent();
void EndEvent();
template <class F> void DeliverEvent(F &&Event) {
  BeginEvent();
  Event();
  EndEvent();
}
// Picture has changes to show: they go on its canvas at the end of the event being delivered,
// or, for changes made outside any (at an animation frame), once the code running then returns.
void PictureWaits(TNativeControl &Picture);
// Puts every waiting picture's changes on its canvas now.
void FlushPictures();
// A picture going away: nothing of it is put on the page any more.
void ForgetPicture(TNativeControl &Picture);
