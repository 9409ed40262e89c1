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
    if (Announced) Announce();
  }
  bool Announced = true;
  void Mark(int First, int Count) {
    MarkedFirst = First, MarkedCount = Count;
    Render();
  }
  // Rich text keeps its spaces with pre, and wraps at them with pre-wrap.
  void Wrap(bool On) {
    Wrapped = On;
    setWordWrap(On);
    Render();
  }

private:
  // Qt 6.4 has no event that asks for a polite announcement, and a QLabel offers assistive
  // technology no text interface whose updates a bridge could pass on. The new text becomes the
  // label's accessible description instead, which Qt passes on as a description change where an
  // accessibility bridge is active (AT-SPI on Linux); a screen reader may speak it when it
  // follows the label. It is not a live
  // region: a reader that follows only the focus says nothing until the label is visited.
  void Announce() { setAccessibleDescription(Lines.join(QLatin1Char('\n'))); }

  void Render() {
    QString Html = Wrapped ? QStringLiteral("<div style=\"white-space:pre-wrap\">")
                           : QStringLiteral("<div style=\"white-space:pre\">");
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
  bool Wrapped = false;
};

} // namespace

QWidget *NewLabelWidget(TLabel &) {
  return new LabelWidget;
}

void SetLabelText(QWidget *Label, const std::string &Text) {
  static_cast<LabelWidget *>(Label)->SetLines(Text);
}

void NativeSetMarkedLines(TNativeControl &Label, int First, int Count) {
  static_cast<LabelWidget *>(Label.Widget)->Mark(First, Count);
}

void NativeSetAnnounced(TNativeControl &Label, bool Announced) {
  static_cast<LabelWidget *>(Label.Widget)->Announced = Announced;
}

void NativeSetWordWrap(TNativeControl &Label, bool Wrap) {
  static_cast<LabelWidget *>(Label.Widget)->Wrap(Wrap);
}
