// The desktop's clipboard, as far as the program writes to it: plain text that other programs
// can paste.
#pragma once

#include <string>

class TClipboard {
public:
  // Puts Text on the clipboard in place of what was there. On the page this must run inside
  // the handling of the user's click, the only time a page may write to it.
  void SetAsText(const std::string &Text);
};

TClipboard *Clipboard();
