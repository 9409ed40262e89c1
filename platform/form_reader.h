// Reads a form's stored layout: Qt Designer's .ui XML, so the layout can be opened and edited
// there. Understood: the form's geometry (frame position and client size), windowTitle, font
// (family and point size at 96 dpi) and the form's own properties BorderStyle and Color; the
// TImage and TButton children with their geometry, text, accessibleName and
// accessibleDescription; tabstops; and connections from the events OnCreate, OnClick and
// OnMouseDown to the form's published handlers. Anything else, and any name the form does not
// publish or that the layout leaves unbound, is an ELayoutError naming it.
//
// The reader works through the form's public surface only, and through the table of what the
// form publishes, which the form hands it.
#pragma once

#include "platform/layout_xml.h"
#include "platform/published.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TButton;
class TControl;
class TForm;

class TFormReader {
public:
  TFormReader(TForm &Form, TPublished &Published) : FForm(Form), FPublished(Published) {}
  void Read(std::string_view Layout);

private:
  // The steps of Read, in order.
  TXmlNode Parse(std::string_view Layout) const;
  void ReadFormProperties(const TXmlNode &Top);
  void MakeComponents(const TXmlNode &Top);
  TControl *MakeComponent(const TXmlNode &Widget);
  void ReadComponentProperties(const TXmlNode &Widget, TControl &Control, TButton *Button);
  void ReadFocusOrder(const TXmlNode &Ui);
  void ConnectHandlers(const TXmlNode &Ui);
  void Connect(const TXmlNode &Connection);
  void CheckEverythingBound() const;

  TForm &FForm;
  TPublished &FPublished;
  std::string FClass; // the form's class name, and "layout of" it for messages
  std::string FWhere;
  std::map<std::string, TControl *> FMade; // by name, the form itself included
  std::vector<TButton *> FButtons;         // in the layout's order
};
