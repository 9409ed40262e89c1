#include "platform/label.h"
#include "platform/qt/qt_widget.h"

#include <QLabel>
#include <QStringList>

namespace {

// The label's lines and marks, shown as rich text: each line escaped and kept as it stands
// (spaces included), the marked ones bold, in the form's font.
class LabelWidget final : public QLabel {
public:
  LabelWidget() {
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
  }
  void SetLines(const std::string &Text) {
    Lines = QString::fromStdString(Text).split(QLatin1Char('\n'));
    Render();
  }
  void Mark(int First, int Count) {
    MarkedFirst = First, MarkedCount = Count;
    Render();
  }

private:
  void Render() {
    QString Html = QStringLiteral("<div style=\"white-space:pre\">");
    for (int I = 0; I < Lines.size(); ++I) {
      const QString Line = Lines[I].toHtmlEscaped();
      const bool Marked = I >= MarkedFirst && I < MarkedFirst + MarkedCount;
      if (I > 0) Html += QStringLiteral("<br>");
      Html += Marked ? QStringLiteral("<b>") + Line + QStringLiteral("</b>") : Line;
    }
    setText(Html + QStringLiteral("</div>"));
  }

  QStringList Lines;
  int MarkedFirst = 0, MarkedCount = 0;
};

} // namespace

QWidget *NewLabelWidget(TLabel &) {
  return new LabelWidget;
}

void SetLabelText(QWidget *Label, const std::string &Text) {
  static_cast<LabelWidget *>(Label)->SetLines(Text);
}

// Qt says no label's new text (see qt_widget.h), so there is nothing to leave unsaid.
void NativeSetAnnounced(TNativeControl &, bool) {}

void NativeSetMarkedLines(TNativeControl &Label, int First, int Count) {
  static_cast<LabelWidget *>(Label.Widget)->Mark(First, Count);
}
