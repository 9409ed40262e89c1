// Starting the toolkit, its event loop, and where a failure is said: standard error.
#include "platform/qt/qt_widget.h"
#include "platform/qt/start_failure.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QDirIterator>
#include <QIcon>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>

struct TNativeApplication : QApplication {
  using QApplication::QApplication;
};

namespace {

// On a Wayland desktop that also offers an X display (XWayland), the window goes through X:
// Wayland lets no client place its own window, and the window's designed position is part
// of its layout. Native Wayland (Debian's qt6-wayland) is only the fallback, and the choice
// where no X display exists. A platform the user names (QT_QPA_PLATFORM, -platform) wins.
// Returns whether the choice was made here, so that it is not passed on to child processes.
bool PreferX(int Argc, char **Argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || HasOption(Argc, Argv, "-platform"))
    return false;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && !HasOption(Argc, Argv, "-display")) return false;
  qputenv("QT_QPA_PLATFORM",
          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
  return true;
}

// While the toolkit starts its messages are held back (start_failure.h).
QList<THeldMessage> HeldMessages;
TProgramIdentity Starting;

void HoldStartupMessage(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (IsNoise(Message)) return;
  if (Type == QtFatalMsg) FailToStart(Starting, StartFailure(HeldMessages, Message).toStdString());
  HeldMessages << THeldMessage{Type, QString::fromLatin1(Context.category ? Context.category : ""),
                               Message};
}

QtMessageHandler ToolkitHandler = nullptr;

// While the program runs, the toolkit's messages go out as usual, less the noise.
void PassRunningMessage(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (!IsNoise(Message)) ToolkitHandler(Type, Context, Message);
}

// The program's icon at every size it comes in, from the resources under
// :/icons/<application id>/; the small sizes are drawn apart, so that they stay legible.
QIcon ProgramIcon(const QString &AppId) {
  QIcon Icon;
  QDirIterator Files(QStringLiteral(":/icons/") + AppId, QDir::Files);
  while (Files.hasNext()) Icon.addFile(Files.next());
  return Icon;
}

// Another X client may destroy a window (xdotool windowclose, a window manager's kill): the
// toolkit then keeps running with nothing on the screen. A destroyed top-level window is
// closed here as its close box would close it, so that the program ends as a closed window
// ends it.
class TDestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
  bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *) override {
    if (Type != "xcb_generic_event_t") return false;
    const auto *Event = static_cast<const xcb_generic_event_t *>(Message);
    if ((Event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto *Destroyed = static_cast<const xcb_destroy_notify_event_t *>(Message);
    for (QWidget *W : QApplication::topLevelWidgets())
      if (W->isVisible() && W->internalWinId() == Destroyed->window)
        QMetaObject::invokeMethod(W, &QWidget::close, Qt::QueuedConnection);
    return false;
  }
};

} // namespace

TNativeApplication *NativeStart(int &Argc, char **Argv, const TProgramIdentity &Program) {
  TNativeApplication *App = nullptr;
  if (!QCoreApplication::instance()) { // else a host (a test) made the toolkit already
    const bool Chosen = PreferX(Argc, Argv);
    if (const QString Cause = EnvironmentFailure(Argc, Argv); !Cause.isEmpty())
      FailToStart(Program, Cause.toStdString());
    Starting = Program;
    ToolkitHandler = qInstallMessageHandler(HoldStartupMessage);
    App = new TNativeApplication(Argc, Argv);
    if (Chosen) qunsetenv("QT_QPA_PLATFORM");
    // A platform that starts with no screen (linuxfb without a framebuffer) would end the
    // process when the window is shown.
    if (!QGuiApplication::primaryScreen()) {
      QStringList Account;
      for (const THeldMessage &Held : HeldMessages) Account << Held.Text;
      FailToStart(Program, (QStringLiteral("the Qt platform \"%1\" has no screen to show the "
                                           "window on")
                                .arg(QGuiApplication::platformName()) +
                            (Account.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (") + Account.join(QStringLiteral("; ")) + ')'))
                               .toStdString());
    }
    qInstallMessageHandler(PassRunningMessage);
    for (const THeldMessage &Held :
         MessagesAfterStart(HeldMessages, QGuiApplication::platformName()))
      ToolkitHandler(Held.Type, QMessageLogContext(), Held.Text);
    HeldMessages.clear();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      static TDestroyedWindowWatch Watch;
      App->installNativeEventFilter(&Watch);
    }
  }
  // Ties the windows to the installed desktop entry (icon, name) on the desktop, and gives
  // them the icon where the window manager knows no desktop entries.
  const QString AppId = QString::fromStdString(Program.AppId);
  QGuiApplication::setDesktopFileName(AppId);
  QGuiApplication::setWindowIcon(ProgramIcon(AppId));
  return App;
}

void NativeStop(TNativeApplication *App) {
  delete App;
}

std::optional<int> NativeRun(TNativeApplication *) {
  if (!QCoreApplication::instance()) return 1;
  return QApplication::exec();
}

void NativeReportFailure(const std::string &Line) {
  std::fprintf(stderr, "%s\n", Line.c_str());
}
