#include "platform/qt/start_failure.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <string_view>

bool HasOption(int Argc, char **Argv, const char *Name) {
  for (int I = 1; I < Argc; ++I) {
    std::string_view Arg = Argv[I];
    if (Arg.substr(0, 2) == "--") Arg.remove_prefix(1);
    if (Arg == Name) return true;
  }
  return false;
}

namespace {

// QT_SCALE_FACTOR of zero or below crashes the toolkit (-1) or gives a window of no size (0);
// below 1 its buttons are neither drawn nor clickable and the picture cannot show each of its
// pixels, which is what the program is there to show. A value that is no number the toolkit
// ignores, and so does this.
QString ScaleFactorFailure() {
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return {};
  const QString Value = qEnvironmentVariable("QT_SCALE_FACTOR");
  bool Number = false;
  const double Factor = Value.toDouble(&Number);
  if (!Number) return {};
  if (!std::isfinite(Factor) || Factor <= 0)
    return QStringLiteral("QT_SCALE_FACTOR=%1 is no scale: it must be a number of 1 or more")
        .arg(Value);
  if (Factor < 1)
    return QStringLiteral("QT_SCALE_FACTOR=%1 is below 1, where the buttons are not drawn and "
                          "the picture loses pixels: it must be 1 or more")
        .arg(Value);
  return {};
}

// The platform Qt tries first: the one named by -platform or QT_QPA_PLATFORM (which the
// program sets to X where an X display is named), else Wayland where a Wayland display is.
QString FirstPlatform(int Argc, char **Argv) {
  for (int I = 1; I + 1 < Argc; ++I) {
    std::string_view Arg = Argv[I];
    if (Arg == "-platform" || Arg == "--platform") return QString::fromLocal8Bit(Argv[I + 1]);
  }
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    return qEnvironmentVariable("QT_QPA_PLATFORM").section(';', 0, 0);
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return QStringLiteral("wayland");
  return {};
}

// libwayland finds a display named without a path in XDG_RUNTIME_DIR; unset, it prints its
// own line and Qt then blames "No such file or directory".
QString WaylandRuntimeFailure(int Argc, char **Argv) {
  if (!FirstPlatform(Argc, Argv).startsWith(QStringLiteral("wayland"))) return {};
  const QString Display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (Display.isEmpty() || Display.startsWith('/') ||
      !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    return {};
  return QStringLiteral("cannot reach the Wayland display \"%1\": XDG_RUNTIME_DIR, the folder "
                        "its socket is in, is not set")
      .arg(Display);
}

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

bool IsXConnectionFailure(const THeldMessage &Held) {
  return Held.Category == QLatin1String("qt.qpa.xcb") &&
         Held.Text.startsWith(QStringLiteral("could not connect to display"));
}

} // namespace

QString EnvironmentFailure(int Argc, char **Argv) {
  if (QString Cause = ScaleFactorFailure(); !Cause.isEmpty()) return Cause;
  return WaylandRuntimeFailure(Argc, Argv);
}

bool IsNoise(const QString &Message) {
  return Message.startsWith(QStringLiteral("QStandardPaths: "));
}

// Each platform plugin Qt tried leaves a line saying it could not be found or loaded; the
// messages before that line are the plugin's own account of why.
QString StartFailure(const QList<THeldMessage> &HeldMessages, const QString &Fatal) {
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
    } else if (IsXConnectionFailure(Held)) {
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

QList<THeldMessage> MessagesAfterStart(const QList<THeldMessage> &Held, const QString &Platform) {
  QList<THeldMessage> Kept;
  for (const THeldMessage &M : Held) {
    // A plugin that was not found, or an X display not reached, before one that started.
    if (M.Category == QLatin1String("qt.qpa.plugin")) continue;
    if (Platform != QLatin1String("xcb") && IsXConnectionFailure(M)) continue;
    Kept << M;
  }
  return Kept;
}
