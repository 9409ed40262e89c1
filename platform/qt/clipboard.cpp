/*
 * Puts text on the system clipboard, reading the string as UTF-8.
 */
#include "platform/native.h"

#include <QClipboard>
#include <QGuiApplication>

void NativeSetClipboardText(const std::string &Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}
