// The program's numbers that page.js uses, by name: the kinds of element it makes, the bits of
// a press's modifier keys and buttons, the mouse buttons, the keys a form reports and the font
// styles. Defined once, in the library's own types (native.h, events.h, font.h); page.js is
// given them at start and writes none of them itself.
#pragma once

// Hands them to the page, before the first element is made.
void SendPageNames();
