// The stored layout read into data, with no form and no toolkit: the program's own layout
// reads back as Designer wrote it, and each kind of malformed layout is refused with a message
// that names the place and the fault.
#include "platform/layout_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string StoredLayout() {
  // The macro is pasted onto the quoted path at compile time, so it must expand to a string
  // literal.
  std::ifstream In(CLIPDEMO_SOURCE_DIR "/window/main_form.ui");
  std::stringstream Text;
  // Copying the stream buffer takes the file byte for byte, newlines and indentation included,
  // which the edits in the second test rely on when they match text that spans lines.
  Text << In.rdbuf();
  return Text.str();
}

TEST(LayoutReader, ReadsTheProgramsLayoutIntoData) {
  // The second argument names the class the layout must be stored for; a layout stored for another
  // class is refused in the next test.
  const TLayout L = ReadLayout(StoredLayout(), "TForm1");
  EXPECT_EQ(L.FormName, "Form1");
  EXPECT_EQ(L.Geometry.X, 193);
  EXPECT_EQ(L.Geometry.Y, 114);
  EXPECT_EQ(L.Geometry.Width, 668);
  EXPECT_EQ(L.Geometry.Height, 420);
  EXPECT_EQ(L.Caption, "Form1");
  EXPECT_EQ(L.BorderStyle, bsDialog);
  EXPECT_EQ(L.Color, clBtnFace);
  EXPECT_EQ(L.FontFamily, "DejaVu Sans");
  EXPECT_EQ(L.FontHeight, -11); // 8 points at 96 dpi, as an em height
  // ASSERT rather than EXPECT, so the indexing below never reads past the vector when the count is
  // wrong.
  ASSERT_EQ(L.Components.size(), 3u);
  const TLayoutComponent &Image = L.Components[0], &Ok = L.Components[1];
  EXPECT_EQ(Image.Name, "Image1");
  EXPECT_EQ(Image.Class, "TImage");
  // A component's geometry is optional, and this assert guards the dereference on the next line.
  ASSERT_TRUE(Image.Geometry);
  EXPECT_EQ(Image.Geometry->Width, 569);
  EXPECT_EQ(Image.AccessibleName, "Visible area picture");
  // Text is optional as well: the picture carries none, while the buttons carry theirs.
  EXPECT_FALSE(Image.Text);
  EXPECT_EQ(Ok.Name, "Button1");
  EXPECT_EQ(Ok.Text, "Ok");
  EXPECT_EQ(L.Components[2].Text, "Clear");
  // Tab stops are kept as component names, in the order the layout lists them.
  EXPECT_EQ(L.TabStops, (std::vector<std::string>{"Button1", "Button2"}));
  // Only the first connection is checked in full; the second is checked by its handler alone.
  ASSERT_EQ(L.Connections.size(), 4u);
  EXPECT_EQ(L.Connections[0].Sender, "Form1");
  EXPECT_EQ(L.Connections[0].Event, "OnCreate");
  EXPECT_EQ(L.Connections[0].Handler, "FormCreate");
  EXPECT_EQ(L.Connections[1].Handler, "Image1MouseDown");
}

// The program's layout with edits applied, each edit replacing the first place of its text.
struct TMalformed {
  // Printed with any failure, so the broken case can be found among the rest.
  const char *Why;
  // Pairs of text to find and its replacement, applied in order to the text as already edited; an
  // empty replacement deletes the found text.
  std::vector<std::pair<std::string, std::string>> Edits;
  // The whole what() text expected, the "layout of TForm1:" prefix included.
  std::string Message;
};

TEST(LayoutReader, RefusesMalformedLayoutsNamingTheFault) {
  // Each edit's search text must occur verbatim in the stored file, spaces and newlines included,
  // so reformatting the file stops these cases at the ASSERT below rather than letting them check
  // an unedited layout.
  const TMalformed Cases[] = {
      {"not XML",
       {{"<ui version", "<ui version=\"4.0\"><unclosed"}},
       "layout of TForm1: not readable at line 2: a name expected"},
      {"no <ui> root",
       {{"<ui version=\"4.0\">", "<form>"}, {"</ui>", "</form>"}},
       "layout of TForm1: not a form layout (no <ui> element)"},
      {"stored for another class",
       {{"<class>TForm1</class>", "<class>TForm2</class>"}},
       "layout of TForm1: it is stored for class \"TForm2\""},
      {"no class at all",
       {{"<class>TForm1</class>", ""}},
       "layout of TForm1: it is stored for class \"\""},
      {"no form widget",
       {{R"(<widget class="QWidget" name="Form1">)", R"(<form class="QWidget" name="Form1">)"},
        {" </widget>\n <customwidgets>", " </form>\n <customwidgets>"}},
       "layout of TForm1: no form <widget>"},
      {"a figure that is no number",
       {{"<x>193</x>", "<x>19x3</x>"}},
       "layout of TForm1: Form1.geometry: \"19x3\" is not a number"},
      {"a figure missing",
       {{"<y>114</y>", ""}},
       "layout of TForm1: Form1.geometry: a number is missing"},
      {"a figure beyond int",
       {{"<x>193</x>", "<x>99999999999</x>"}},
       "layout of TForm1: Form1.geometry: \"99999999999\" is not a number"},
      {"geometry without a rectangle",
       {{"<rect>", "<box>"}, {"</rect>", "</box>"}},
       "layout of TForm1: Form1.geometry: geometry needs a <rect>"},
      {"an unknown form property",
       {{"name=\"windowTitle\"", "name=\"windowIcon\""}},
       "layout of TForm1: Form1.windowIcon: unknown property"},
      {"a caption that is no string",
       {{"<string>Form1</string>", "<number>1</number>"}},
       "layout of TForm1: Form1.windowTitle: a <string> is expected"},
      {"an unknown border style",
       {{"<string>bsDialog</string>", "<string>bsToolWindow</string>"}},
       "layout of TForm1: Form1.BorderStyle: unknown border style \"bsToolWindow\""},
      {"an unknown colour",
       {{"<string>clBtnFace</string>", "<string>clPink</string>"}},
       "layout of TForm1: Form1.Color: unknown colour \"clPink\""},
      {"a font property without a font",
       {{"<font>\n    <family>DejaVu Sans</family>\n    <pointsize>8</pointsize>\n   </font>",
         "<string>DejaVu Sans</string>"}},
       "layout of TForm1: Form1.font: a <font> is expected"},
      {"a point size that is no number",
       {{"<pointsize>8</pointsize>", "<pointsize>eight</pointsize>"}},
       "layout of TForm1: Form1.font: \"eight\" is not a number"},
      {"an unknown component property",
       {{"<property name=\"text\">", "<property name=\"flat\">"}},
       "layout of TForm1: Button1.flat: unknown property"},
      {"components nested",
       {{"   <property name=\"accessibleName\">",
         "   <widget class=\"TButton\" name=\"Inner\"/>\n   <property name=\"accessibleName\">"}},
       "layout of TForm1: Image1: components do not nest"},
      {"a signal not written Name()",
       {{"<signal>OnCreate()</signal>\n   <receiver>", "<signal>OnCreate</signal>\n   <receiver>"}},
       "layout of TForm1: \"OnCreate\" is not of the form Name()"},
      {"a slot missing",
       {{"   <slot>FormCreate()</slot>\n  </connection>", "  </connection>"}},
       "layout of TForm1: \"\" is not of the form Name()"},
      {"a handler of another receiver",
       {{"<receiver>Form1</receiver>\n   <slot>Button1Click",
         "<receiver>Button1</receiver>\n   <slot>Button1Click"}},
       "layout of TForm1: Button1.OnClick = Button1Click: handlers belong to the form Form1"},
  };
  for (const TMalformed &C : Cases) {
    // A fresh copy for each case, so one case's edits never carry into the next.
    std::string Text = StoredLayout();
    for (const auto &[From, To] : C.Edits) {
      // Only the first occurrence is found, so the search text must pick out the place meant;
      // "<string>Form1</string>", for example, hits the caption before any later string.
      const size_t At = Text.find(From);
      // A failed ASSERT returns from the whole test, so the cases after a missing edit are not
      // run.
      ASSERT_NE(At, std::string::npos) << C.Why << ": no \"" << From << "\" to edit";
      Text.replace(At, From.size(), To);
    }
    try {
      ReadLayout(Text, "TForm1");
      // Reached only when no exception was thrown, that is, when the malformed layout was
      // accepted.
      ADD_FAILURE() << "accepted " << C.Why;
    } catch (const ELayoutError &E) {
      // what() gives a C string and Message is a std::string, so the contents are compared, not
      // the pointers.
      EXPECT_EQ(E.what(), C.Message) << C.Why;
    }
  }
}

} // namespace
