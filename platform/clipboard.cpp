/*
 * Passes text to the native clipboard through one shared instance made on first use.
 */
#include "platform/clipboard.h"
#include "platform/native.h"

void TClipboard::SetAsText(const std::string &Text) {
  NativeSetClipboardText(Text);
}

TClipboard *Clipboard() {
  static TClipboard The;
  return &The;
}
