#include "platform/application.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

struct TNativeApplication : QApplication {
  using QApplication::QApplication;
};

namespace {

TApplication TheApplication;

// Qt ends the process with abort() when no platform plugin can reach a display. While the
// toolkit starts, its messages are held back; a fatal one becomes a single clear line and exit
// status 1, and on success the held messages are passed on as they came.
QStringList HeldMessages;

void HoldStartupMessage(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
  if (Type != QtFatalMsg) {
    HeldMessages << Message;
    return;
  }
  const QByteArray Display = qgetenv("DISPLAY"), Wayland = qgetenv("WAYLAND_DISPLAY");
  // The held message that names the display, not an unrelated start-up warning before it.
  QString Cause = Message.section('\n', 0, 0);
  for (const QString &Held : HeldMessages)
    if (Held.contains(QStringLiteral("display"), Qt::CaseInsensitive)) {
      Cause = Held;
      break;
    }
  std::fprintf(stderr,
               "clipdemo: no X or Wayland display reachable to show the window on "
               "(DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\": %s)\n",
               Display.constData(), Wayland.constData(), Cause.toLocal8Bit().constData());
  std::fflush(stderr);
  _exit(1);
}

} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

// By now Run has released everything; a toolkit still alive here is left to the process's
// end, since Qt cannot be torn down once the exit handlers have started.
TApplication::~TApplication() {
  static_cast<void>(FApp.release());
}

void TApplication::Shutdown() {
  DestroyComponents(); // the forms' widgets go before the toolkit does
  FMainForm = nullptr;
  FApp.reset();
}

void TApplication::Initialize(int &Argc, char **Argv) {
  if (QCoreApplication::instance()) return; // a host (a test) made the toolkit already
  qInstallMessageHandler(HoldStartupMessage);
  FApp = std::make_unique<TNativeApplication>(Argc, Argv);
  qInstallMessageHandler(nullptr);
  // Ties the windows to the installed desktop entry (icon, name) on the desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral(CLIPDEMO_APP_ID));
  for (const QString &Message : HeldMessages)
    std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
  HeldMessages.clear();
}

bool TApplication::Build(TForm &Form) {
  try {
    Form.Create();
  } catch (const ELayoutError &E) {
    std::fprintf(stderr, "clipdemo: %s\n", E.what());
    FFailed = true;
    return false;
  }
  if (!FMainForm) FMainForm = &Form;
  return true;
}

int TApplication::Run() {
  int Code = 1;
  if (!FFailed && FMainForm && QCoreApplication::instance()) {
    FMainForm->Show();
    Code = QApplication::exec();
  }
  Shutdown();
  return Code;
}
