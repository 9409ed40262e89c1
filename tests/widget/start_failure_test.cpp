// The desktop's account of its start, without starting anything: what the environment alone
// refuses, and which of the messages held during a start that worked are passed on.
#include "platform/qt/start_failure.h"

#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// A start that succeeds prints nothing of the platforms tried before the one that started: X
// named by a stale DISPLAY, then native Wayland, must not leave "could not connect to display".
TEST(StartFailure, ThePlatformsTriedFirstLeaveNoLines) {
  const QList<THeldMessage> Held{
      {QtWarningMsg, "qt.qpa.xcb", "could not connect to display :77"},
      {QtInfoMsg, "qt.qpa.plugin",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even "
       "though it was found."},
      {QtWarningMsg, "qt.qpa.wayland", "Wayland does not support QWindow::requestActivate()"},
      {QtWarningMsg, "", "a message of the program's own"}};
  const QList<THeldMessage> Wayland = MessagesAfterStart(Held, "wayland");
  ASSERT_EQ(Wayland.size(), 2);
  EXPECT_EQ(Wayland[0].Category, "qt.qpa.wayland");
  EXPECT_EQ(Wayland[1].Text, "a message of the program's own");
  // On X itself an X message is its own and stays.
  EXPECT_EQ(MessagesAfterStart(Held, "xcb").size(), 3);
}

struct TEnvironment {
  const char *ScaleFactor, *WaylandDisplay, *Platform;
  bool RuntimeDir;
  const char *Cause; // the start of the one line, or "" for none
};

TEST(StartFailure, TheEnvironmentAloneRefusesWhatTheToolkitWouldMishandle) {
  const TEnvironment Cases[] = {
      {"0", nullptr, nullptr, true, "QT_SCALE_FACTOR=0 is no scale"},
      {"-1", nullptr, nullptr, true, "QT_SCALE_FACTOR=-1 is no scale"},
      {"0.5", nullptr, nullptr, true, "QT_SCALE_FACTOR=0.5 is below 1"},
      {"1", nullptr, nullptr, true, ""},
      {"1.5", nullptr, nullptr, true, ""},
      {"abc", nullptr, nullptr, true, ""}, // no number: the toolkit ignores it too
      {nullptr, "wayland-9", nullptr, false,
       "cannot reach the Wayland display \"wayland-9\": XDG_RUNTIME_DIR"},
      {nullptr, "wayland-9", "wayland", false, "cannot reach the Wayland display \"wayland-9\""},
      {nullptr, "/run/user/1000/wayland-9", nullptr, false, ""}, // a path needs no folder
      {nullptr, "wayland-9", nullptr, true, ""},
      {nullptr, "wayland-9", "xcb;wayland", false, ""}, // X is tried first
  };
  for (const TEnvironment &C : Cases) {
    const auto Set = [](const char *Name, const char *Value) {
      if (Value)
        qputenv(Name, Value);
      else
        qunsetenv(Name);
    };
    Set("QT_SCALE_FACTOR", C.ScaleFactor);
    Set("WAYLAND_DISPLAY", C.WaylandDisplay);
    Set("QT_QPA_PLATFORM", C.Platform);
    Set("XDG_RUNTIME_DIR", C.RuntimeDir ? "/tmp" : nullptr);
    char Name[] = "clipdemo";
    char *Argv[] = {Name, nullptr};
    const QString Cause = EnvironmentFailure(1, Argv);
    if (*C.Cause == '\0')
      EXPECT_TRUE(Cause.isEmpty()) << Cause.toStdString();
    else
      EXPECT_TRUE(Cause.startsWith(QString::fromUtf8(C.Cause))) << Cause.toStdString();
  }
}

} // namespace
