#include "ui/window/gas_state_bar.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/widgets/palette_colours.h"

namespace rivantix {
namespace {

constexpr int kRowHeight = 20;

QLabel* Row(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFixedHeight(kRowHeight);
  return label;
}

void SetRow(QLabel& label, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  label.setText(shown);
  label.setAccessibleName(shown);
  label.setVisible(!shown.isEmpty());
}

}  // namespace

GasStateBar::GasStateBar(QWidget* parent)
    : QWidget(parent),
      corrections_(Row("lblGaszustand", this)),
      flow_(Row("lblMassenstrom", this)) {
  setObjectName("gasStateLine");
  setAutoFillBackground(true);
  // The window's colours in every group, so that the text stays dark on the light back colour
  // whatever the desktop's scheme.
  QPalette colours = palette();
  SetInAllGroups(colours, QPalette::Window, kWindowColour);
  SetInAllGroups(colours, QPalette::WindowText, Qt::black);
  setPalette(colours);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 0);
  layout->setSpacing(0);
  layout->addWidget(corrections_);
  layout->addWidget(flow_);
  hide();
}

void GasStateBar::ShowLine(const GasStateLine& line) {
  SetRow(*corrections_, line.corrections);
  SetRow(*flow_, line.flow);
  setVisible(!line.corrections.empty() || !line.flow.empty());
}

QString GasStateBar::Corrections() const {
  return corrections_->text();
}

QString GasStateBar::Flow() const {
  return flow_->text();
}

}  // namespace rivantix
