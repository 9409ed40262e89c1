/*
 * Records each text put on the clipboard, in order, instead of setting it anywhere.
 */
#include "platform/headless/headless.h"

void NativeSetClipboardText(const std::string &Text) {
  Headless().Clipboard.push_back(Text);
}
