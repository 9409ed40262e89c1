// The layout's XML reader on its own: what Designer writes reads back as written, and each
// kind of malformed input is refused with the line it was found on.
#include "platform/layout_xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LayoutXml, ReadsElementsAttributesTextAndReferences) {
  const TXmlNode Ui = ParseXml(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment before the root -->
<ui version='4.0'>
 <class>TForm1</class>
 <widget class="TButton" name="Button1"/>
 <string>&lt;Ok&gt; &amp; &quot;Clear&quot; &#1042;&#x438;<![CDATA[ <raw> ]]></string>
 <!-- and one inside -->
 <string>Видимая область</string>
</ui>)");
  EXPECT_EQ(Ui.Tag, "ui");
  EXPECT_EQ(Ui.Attribute("version"), "4.0");
  EXPECT_EQ(Ui.Attribute("missing"), "");
  ASSERT_EQ(Ui.Children.size(), 4u);
  EXPECT_EQ(Ui.Child("class")->Text, "TForm1");
  EXPECT_EQ(Ui.Child("widget")->Attribute("name"), "Button1");
  EXPECT_TRUE(Ui.Child("widget")->Children.empty());
  // Named entities, a decimal and a hex reference to Cyrillic letters (UTF-8 out), and CDATA
  // kept as it stands.
  EXPECT_EQ(Ui.Children[2].Text, "<Ok> & \"Clear\" Ви <raw> ");
  EXPECT_EQ(Ui.Children[3].Text, "Видимая область"); // UTF-8 passes through unchanged
  EXPECT_EQ(Ui.Text, "");                            // whitespace between elements is dropped
  EXPECT_EQ(Ui.Child("nothing"), nullptr);
}

TEST(LayoutXml, RefusesMalformedInputNamingTheLine) {
  struct Case {
    const char *Text;
    int Line;
    const char *Why;
  } Cases[] = {
      {"", 1, "no root element"},
      {"<ui>\n<a></b>\n</ui>", 2, "a close tag must match its open tag"},
      {"<ui>\n<a>", 2, "an element left open at the end"},
      {"<ui a=1/>", 1, "attribute values are quoted"},
      {"<ui a='1' a='2'/>", 1, "an attribute may appear once"},
      {"<ui>&nbsp;</ui>", 1, "only the five named entities exist without a doctype"},
      {"<ui>&#0;</ui>", 1, "a reference must name a character"},
      {"<ui>&#x110000;</ui>", 1, "beyond Unicode"},
      {"<ui>&amp</ui>", 1, "an unfinished reference"},
      {"<ui/>\n<second/>", 2, "one root element only"},
      {"<ui><!-- open comment </ui>", 1, "an unfinished comment"},
  };
  for (const Case &C : Cases) {
    try {
      ParseXml(C.Text);
      ADD_FAILURE() << "accepted: " << C.Why;
    } catch (const EXmlError &E) {
      EXPECT_EQ(E.Line(), C.Line) << C.Why << ": " << E.what();
    }
  }
}

} // namespace
