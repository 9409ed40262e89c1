// Reads a form's stored layout: Qt Designer's .ui XML, so the layout can be opened and edited
// there. Understood: the form's geometry (frame position and client size), windowTitle, font
// (family and point size at 96 dpi) and the form's own properties BorderStyle and Color; the
// TImage and TButton children with their geometry, text, accessibleName and
// accessibleDescription; tabstops; and connections from
// the events OnCreate, OnClick and OnMouseDown to the form's published handlers. Anything
// else, and any name the form does not publish or that the layout leaves unbound, is an
// ELayoutError naming it.
#pragma once

#include <string_view>

class TForm;

class TFormReader {
public:
  explicit TFormReader(TForm &Form) : FForm(Form) {}
  void Read(std::string_view Layout);

private:
  TForm &FForm;
};
