#include "platform/application.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <unistd.h>

namespace {

TApplication TheApplication;

// Qt ends the process with abort() when no platform plugin can reach a display; while the
// toolkit starts, such a fatal message becomes one clear line and exit status 1 instead.
void NoDisplay(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
  if (Type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
    return;
  }
  const QByteArray Display = qgetenv("DISPLAY"), Wayland = qgetenv("WAYLAND_DISPLAY");
  std::fprintf(stderr,
               "clipdemo: cannot open its window: no X or Wayland display reachable "
               "(DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\"; the toolkit said: %s)\n",
               Display.constData(), Wayland.constData(),
               Message.section('\n', 0, 0).toLocal8Bit().constData());
  std::fflush(stderr);
  _exit(1);
}

} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  DestroyComponents(); // the forms' widgets go before the toolkit does
  FApp.reset();
}

void TApplication::Initialize(int &Argc, char **Argv) {
  if (FApp) return;
  const QtMessageHandler Previous = qInstallMessageHandler(NoDisplay);
  FApp = std::make_unique<QApplication>(Argc, Argv);
  qInstallMessageHandler(Previous);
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
  if (FFailed || !FMainForm || !FApp) return 1;
  FMainForm->Show();
  return QApplication::exec();
}
