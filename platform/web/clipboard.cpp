/*
 * Hands clipboard text to the page, which does the copying.
 */
#include "platform/native.h"
#include "platform/web/dom.h"

void NativeSetClipboardText(const std::string &Text) {
  clipdemo_dom_copy_text(Text.c_str());
}
