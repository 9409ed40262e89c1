// The desktop form with the pass view made, following it and shown on the screen, for the
// widget tests of the view; and a label's text as the user reads it.
#pragma once

#include "tests/widget/form_fixture.h"
#include "window/pass_view.h"

#include <QLabel>
#include <QTextDocument>

#include <memory>
#include <string>

class TPassViewFormTest : public FormTest {
protected:
  void SetUp() override {
    FormTest::SetUp();
    View = std::make_unique<TPassView>(nullptr);
    View->Create();
    View->Watch(*Form);
    View->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*View)));
  }
  void TearDown() override {
    View.reset();
    FormTest::TearDown();
  }

  // The label's rich text without its marks.
  static std::string PlainText(const TLabel *Label) {
    QTextDocument Doc;
    Doc.setHtml(static_cast<QLabel *>(WidgetOf(*Label))->text());
    return Doc.toPlainText().toStdString();
  }

  std::unique_ptr<TPassView> View;
};
