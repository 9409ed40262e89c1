// What a form publishes to its stored layout: component fields and event handlers, by name.
// Loading the layout fills the fields and wires the handlers; a name on either side that the
// other lacks is an error.
#pragma once

#include "platform/events.h"

#include <map>
#include <string>
#include <variant>

class TButton;
class TEdit;
class TImage;
class TLabel;
class TListBox;

class TPublished {
public:
  void Component(const std::string &Name, TImage *&Field) { FComponents[Name] = {&Field}; }
  void Component(const std::string &Name, TButton *&Field) { FComponents[Name] = {&Field}; }
  void Component(const std::string &Name, TLabel *&Field) { FComponents[Name] = {&Field}; }
  void Component(const std::string &Name, TEdit *&Field) { FComponents[Name] = {&Field}; }
  void Component(const std::string &Name, TListBox *&Field) { FComponents[Name] = {&Field}; }
  void Handler(const std::string &Name, TNotifyEvent Handler) { FHandlers[Name] = {Handler}; }
  void Handler(const std::string &Name, TMouseEvent Handler) { FHandlers[Name] = {Handler}; }
  void Handler(const std::string &Name, TKeyEvent Handler) { FHandlers[Name] = {Handler}; }

  struct TComponentSlot {
    std::variant<TImage **, TButton **, TLabel **, TEdit **, TListBox **> Field;
    bool Used = false;
  };
  struct THandlerSlot {
    std::variant<TNotifyEvent, TMouseEvent, TKeyEvent> Handler;
    bool Used = false;
  };
  std::map<std::string, TComponentSlot> &Components() { return FComponents; }
  std::map<std::string, THandlerSlot> &Handlers() { return FHandlers; }

private:
  std::map<std::string, TComponentSlot> FComponents;
  std::map<std::string, THandlerSlot> FHandlers;
};
