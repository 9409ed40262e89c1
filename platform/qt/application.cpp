#include "platform/application.h"

#include <QApplication>
#include <QByteArray>
#include <QDirIterator>
#include <QIcon>
#include <QList>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

struct TNativeApplication : QApplication {
  using QApplication::QApplication;
};

namespace {

TApplication TheApplication;

constexpr const char *Usage = R"(Usage: clipdemo [TOOLKIT-OPTION]...
Shows how straight segments are clipped against a rectangular window: every mouse press on
the picture adds a point, joined to the previous one by a dotted red line whose part inside
the visible area is drawn in solid blue.

  -h, --help     print this help and exit
      --version  print the version and exit

The toolkit's own options, such as -display NAME, -platform NAME or -style NAME, work as in
every Qt program; other arguments are ignored.
)";

// Answered before the toolkit starts, so that they work with no display at all.
bool AnswerOwnOption(int Argc, char **Argv) {
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg == "-h" || Arg == "--help") {
      std::fputs(Usage, stdout);
      return true;
    }
    if (Arg == "--version") {
      std::puts("clipdemo " CLIPDEMO_VERSION);
      return true;
    }
  }
  return false;
}

bool HasOption(int Argc, char **Argv, std::string_view Name) {
  for (int I = 1; I < Argc; ++I) {
    std::string_view Arg = Argv[I];
    if (Arg.substr(0, 2) == "--") Arg.remove_prefix(1); // Qt takes -name and --name alike
    if (Arg == Name) return true;
  }
  return false;
}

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

// Chatter that means nothing to a program that writes no files: the toolkit's complaints
// about the runtime directory (XDG_RUNTIME_DIR unset or not private).
bool IsNoise(const QString &Message) {
  return Message.startsWith(QStringLiteral("QStandardPaths: "));
}

// Qt ends the process with abort() when no platform plugin can start. While the toolkit
// starts, its messages are held back; a fatal one becomes a single line that names the
// cause, with exit status 1, and on success the held messages that still matter are passed
// on as they came.
struct THeldMessage {
  QtMsgType Type;
  QString Category, Text;
};
QList<THeldMessage> HeldMessages;

QString XDisplayCause(const QString &QtText) {
  // Qt names the display it tried: the one given with -display, or else none, for $DISPLAY.
  QString Name = QtText.section(QStringLiteral("display"), 1).trimmed();
  if (Name.isEmpty()) Name = qEnvironmentVariable("DISPLAY");
  if (!Name.isEmpty()) return QStringLiteral("no X display reachable at \"%1\"").arg(Name);
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return QStringLiteral(
        "no X or Wayland display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)");
  return QStringLiteral("no X display (DISPLAY is not set)");
}

QString MissingPluginCause(const QString &Name, const QString &Installed) {
  if (Name.startsWith(QStringLiteral("wayland"))) {
    const QString Display = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString Package = QStringLiteral("(Debian package qt6-wayland)");
    if (Display.isEmpty())
      return QStringLiteral("Qt's \"%1\" platform plugin is not installed %2").arg(Name, Package);
    return QStringLiteral("the Wayland display \"%1\" needs Qt's \"%2\" platform plugin, which "
                          "is not installed %3")
        .arg(Display, Name, Package);
  }
  QStringList Names = Installed.split(QStringLiteral(", "), Qt::SkipEmptyParts);
  Names.sort();
  return QStringLiteral("no Qt platform plugin \"%1\" is installed (installed: %2)")
      .arg(Name, Names.isEmpty() ? QStringLiteral("none") : Names.join(QStringLiteral(", ")));
}

// Each platform plugin Qt tried leaves a line saying it could not be found or loaded; the
// messages before that line are the plugin's own account of why.
QString StartFailure(const QString &Fatal) {
  static const QRegularExpression NotFound(
      QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
  static const QRegularExpression NotLoaded(
      QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
  static const QRegularExpression Available(
      QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
  const QString Installed = Available.match(Fatal).captured(1);
  QStringList Causes, Account;
  bool Explained = false;
  for (const THeldMessage &Held : HeldMessages) {
    if (const auto Match = NotFound.match(Held.Text); Match.hasMatch()) {
      Causes << MissingPluginCause(Match.captured(1), Installed);
    } else if (const auto Match = NotLoaded.match(Held.Text); Match.hasMatch()) {
      if (!Explained)
        Causes << QStringLiteral("the Qt platform plugin \"%1\" could not start")
                          .arg(Match.captured(1)) +
                      (Account.isEmpty()
                           ? QString()
                           : QStringLiteral(": ") + Account.join(QStringLiteral("; ")));
    } else if (Held.Category == QLatin1String("qt.qpa.xcb") &&
               Held.Text.startsWith(QStringLiteral("could not connect to display"))) {
      Causes << XDisplayCause(Held.Text);
      Explained = true;
      continue;
    } else {
      Account << Held.Text;
      continue;
    }
    Account.clear();
    Explained = false;
  }
  // A plugin that ends the process itself, before any line of Qt's own about it.
  if (Causes.isEmpty()) {
    const QString Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    Account << Fatal.section('\n', 0, 0);
    Causes
        << (Platform.isEmpty()
                ? QStringLiteral("the toolkit could not start")
                : QStringLiteral("the Qt platform plugin \"%1\" could not start").arg(Platform)) +
               QStringLiteral(": ") + Account.join(QStringLiteral("; "));
  }
  return Causes.join(QStringLiteral("; "));
}

[[noreturn]] void FailToStart(const QString &Cause) {
  std::fprintf(stderr, "clipdemo: %s\n", Cause.toLocal8Bit().constData());
  std::fflush(stderr);
  _exit(1);
}

void HoldStartupMessage(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (IsNoise(Message)) return;
  if (Type == QtFatalMsg) FailToStart(StartFailure(Message));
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
QIcon ProgramIcon() {
  QIcon Icon;
  QDirIterator Files(QStringLiteral(":/icons/" CLIPDEMO_APP_ID), QDir::Files);
  while (Files.hasNext()) Icon.addFile(Files.next());
  return Icon;
}

} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

// After a normal end Run has released everything. Anything still here means the process is
// ending from inside the event loop: the toolkit calls exit(1) when its connection to the display
// breaks, and by the time static objects are destroyed its own globals are gone. Deleting a
// widget then crashes, so the forms and the toolkit are left to the process's end, as a program
// with the application object on main's stack would leave them.
TApplication::~TApplication() {
  for (std::unique_ptr<TForm> &Form : FForms) static_cast<void>(Form.release());
  static_cast<void>(FApp.release());
}

void TApplication::Shutdown() {
  // The forms' widgets go before the toolkit does, the last made first.
  while (!FForms.empty()) FForms.pop_back();
  FMainForm = nullptr;
  FApp.reset();
}

void TApplication::Initialize(int &Argc, char **Argv) {
  if (!QCoreApplication::instance()) { // else a host (a test) made the toolkit already
    if (AnswerOwnOption(Argc, Argv)) std::exit(0);
    const bool Chosen = PreferX(Argc, Argv);
    ToolkitHandler = qInstallMessageHandler(HoldStartupMessage);
    FApp = std::make_unique<TNativeApplication>(Argc, Argv);
    if (Chosen) qunsetenv("QT_QPA_PLATFORM");
    // A platform that starts with no screen (linuxfb without a framebuffer) would end the
    // process when the window is shown.
    if (!QGuiApplication::primaryScreen()) {
      QStringList Account;
      for (const THeldMessage &Held : HeldMessages) Account << Held.Text;
      FailToStart(QStringLiteral("the Qt platform \"%1\" has no screen to show the window on")
                      .arg(QGuiApplication::platformName()) +
                  (Account.isEmpty()
                       ? QString()
                       : QStringLiteral(" (") + Account.join(QStringLiteral("; ")) + ')'));
    }
    qInstallMessageHandler(PassRunningMessage);
    // A plugin that was not found before one that started was only the first choice.
    for (const THeldMessage &Held : HeldMessages)
      if (Held.Category != QLatin1String("qt.qpa.plugin"))
        ToolkitHandler(Held.Type, QMessageLogContext(), Held.Text);
    HeldMessages.clear();
  }
  // Ties the windows to the installed desktop entry (icon, name) on the desktop, and gives
  // them the icon where the window manager knows no desktop entries.
  QGuiApplication::setDesktopFileName(QStringLiteral(CLIPDEMO_APP_ID));
  QGuiApplication::setWindowIcon(ProgramIcon());
}

void TApplication::ReportFailure(const std::string &Line) {
  std::fprintf(stderr, "%s\n", Line.c_str());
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
