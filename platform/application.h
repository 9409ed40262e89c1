// The application object: sets up the toolkit, creates the forms and runs the event loop.
// There is one, Application; the first form created is the main form, and closing it ends Run.
#pragma once

#include "platform/component.h"
#include "platform/form.h"

#include <memory>
#include <string>
#include <vector>

struct TNativeApplication;

class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  // What the program says of itself: Title starts every line it writes ("clipdemo: ..."),
  // Usage is what -h and --help print, Version what --version prints after the title, and
  // AppId the desktop entry its windows belong to. Set before Initialize.
  std::string Title;
  std::string Usage;
  std::string Version;
  std::string AppId;

  // Connects to the desktop. -h, --help and --version are answered on standard output before
  // the toolkit starts, and end the process with status 0, or 1 with one line when the answer
  // cannot be written; every other argument is the toolkit's (its own options) or ignored.
  // When the toolkit cannot start (no display, a platform plugin missing, no screen) prints
  // one line naming the cause and ends the process with status 1.
  void Initialize(int &Argc, char **Argv);
  // Makes a form of class T, owned by the application, builds it from its stored layout and
  // raises its OnCreate; Reference is set before OnCreate runs. A layout that does not fit
  // is reported on standard error and leaves Run with nothing to do but fail.
  template <class T> void CreateForm(T *&Reference) {
    auto Form = std::make_unique<T>(this);
    Reference = Form.get();
    TForm *Raw = Form.get();
    FForms.push_back(std::move(Form));
    if (!Build(*Raw)) Reference = nullptr;
  }
  // Shows the main form and dispatches events until it closes, then releases the forms and
  // the toolkit; returns the process's exit status.
  int Run();
  TForm *MainForm() const { return FMainForm; }

private:
  bool Build(TForm &Form);
  void Shutdown();

  // The toolkit's application object; null where a host (a test) runs the toolkit.
  TNativeApplication *FApp = nullptr;
  // The forms, kept apart from the owned components so that an end of the process from inside
  // the event loop (the toolkit's exit when the display goes away) can leave them alone.
  std::vector<std::unique_ptr<TForm>> FForms;
  TForm *FMainForm = nullptr;
  bool FFailed = false;
};

// Constant-initialised, which the check cannot see from the declaration.
extern TApplication *Application; // NOLINT(bugprone-dynamic-static-initializers)
