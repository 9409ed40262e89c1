// A form's stored layout read into plain data: Qt Designer's .ui XML, so the layout can be
// opened and edited there. Understood: the form's geometry (frame position and client size),
// windowTitle, font (family and point size at 96 dpi) and the form's own properties
// BorderStyle, Color and AutoScroll; the child widgets with their class, geometry, text,
// accessibleName and accessibleDescription; tabstops; and connections from an event of a component
// or the form to a handler of the form. Anything else is an ELayoutError naming it. Which names and
// classes the form publishes is not known here: binding the data to a form (TForm::Create) checks
// those.
#pragma once

#include "platform/border_style.h"
#include "platform/color.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A stored layout that is malformed or does not fit its form; the message names what is wrong
// and begins "layout of <class>: ".
class ELayoutError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TLayoutGeometry {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

struct TLayoutComponent {
  std::string Name, Class;
  std::optional<TLayoutGeometry> Geometry;
  std::optional<std::string> Text, AccessibleName, AccessibleDescription;
};

// An event of Sender (a component's name, or the form's) connected to the form's handler.
struct TLayoutConnection {
  std::string Sender, Event, Handler;
};

struct TLayout {
  std::string ClassName; // as the layout is stored for
  std::string FormName;
  TLayoutGeometry Geometry; // the frame's screen position and the client size
  std::optional<std::string> Caption;
  std::optional<TFormBorderStyle> BorderStyle;
  std::optional<TColor> Color;
  std::optional<bool> AutoScroll;
  std::optional<std::string> FontFamily;
  std::optional<int> FontHeight;            // as TFont::Height: -11 for 8 points at 96 dpi
  std::vector<TLayoutComponent> Components; // in the layout's order
  // The focus order, as components' names; the first has the focus when the window opens.
  std::vector<std::string> TabStops;
  std::vector<TLayoutConnection> Connections;
};

// Reads Text, stored for the form class ClassName. Throws ELayoutError.
TLayout ReadLayout(std::string_view Text, const std::string &ClassName);
