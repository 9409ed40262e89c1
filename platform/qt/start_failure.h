// Why the toolkit could not start, said in one line, and the start's messages that still
// matter when it did. Qt ends the process with abort() when no platform plugin can start, and
// each plugin it tried leaves its own lines first; and some environments make it crash or
// speak through libraries of its own before it can say anything. So the environment is checked
// before it starts, its messages are held while it starts, and a fatal one becomes a single
// line that names the cause.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

struct THeldMessage {
  QtMsgType Type;
  QString Category, Text;
};

// A cause of failure that the environment shows before the toolkit starts, one the toolkit
// would crash on, run with no usable window, or explain in several lines; empty when none.
// Asked once the program has made its choice of platform.
QString EnvironmentFailure(int Argc, char **Argv);

// Chatter that means nothing to a program that writes no files: the toolkit's complaints
// about the runtime directory (XDG_RUNTIME_DIR unset or not private).
bool IsNoise(const QString &Message);

// The cause of a failed start, from the messages held while starting and the fatal one.
QString StartFailure(const QList<THeldMessage> &Held, const QString &Fatal);

// Of the messages held during a start that succeeded on the platform Platform, those to pass
// on: none of the platforms tried before it (a first choice that failed is no fault).
QList<THeldMessage> MessagesAfterStart(const QList<THeldMessage> &Held, const QString &Platform);

// Whether the option -Name (or --Name) is among the arguments; Qt takes both spellings.
bool HasOption(int Argc, char **Argv, const char *Name);
