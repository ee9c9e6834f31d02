#include "ui/form/form_area.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string_view>

#include "core/form/fixed_texts.h"
#include "core/form/sensor_options.h"
#include "ui/form/form_design.h"
#include "ui/form/twips.h"
#include "ui/widgets/connector_line.h"
#include "ui/widgets/control_style.h"
#include "ui/widgets/focus_scroll_bar.h"
#include "ui/widgets/option_frame.h"
#include "ui/widgets/palette_colours.h"
#include "ui/widgets/readable_colours.h"
#include "ui/widgets/text_box.h"
#include "ui/widgets/window_font.h"
#include "ui/widgets/wordmark.h"

namespace rivantix {
namespace {

const QColor kInactiveTitleBar(191, 205, 219);
// Text in a disabled box, such as the digit count, stays readable.
const QColor kDisabledText(64, 64, 64);
// The text colours that come with the fixed light back colours, whatever the desktop's scheme.
const GroupColours kFixedTextColours{Qt::black, Qt::black, kDisabledText};

constexpr int kWebAddressFontPixels = 13;  // 9.75 points

static_assert(std::string_view(design::kCommands[0].name) == "cmdBerechnen" &&
                  std::string_view(design::kCommands[1].name) == "cmdPurgeAll" &&
                  std::string_view(design::kCommands[2].name) == "cmdExit",
              "the accessors of the three commands follow the design's order");

QColor Colour(BackColour colour) {
  switch (colour) {
    case BackColour::White:
      return Qt::white;
    case BackColour::DarkGrey:
      return QColor(128, 128, 128);
    case BackColour::InactiveTitleBar:
      return kInactiveTitleBar;
    case BackColour::ButtonFace:
      return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    case BackColour::WindowBackground:
      return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    case BackColour::WindowColour:
      return kWindowColour;
  }
  return {};
}

// A back colour that follows the desktop's scheme comes with the scheme's text colour; the fixed
// ones with dark text.
GroupColours TextColours(BackColour colour) {
  switch (colour) {
    case BackColour::ButtonFace:
      return ThemeColours(QPalette::ButtonText);
    case BackColour::WindowBackground:
      return ThemeColours(QPalette::Text);
    case BackColour::White:
    case BackColour::DarkGrey:
    case BackColour::InactiveTitleBar:
    case BackColour::WindowColour:
      break;
  }
  return kFixedTextColours;
}

void Describe(QWidget& widget, const QString& name, const QString& toolTip) {
  widget.setAccessibleName(name);
  if (toolTip.isEmpty()) return;
  widget.setToolTip(toolTip);
  widget.setAccessibleDescription(toolTip);
}

}  // namespace

FormArea::FormArea(char decimalSeparator, QWidget* parent)
    : QWidget(parent), separator_(decimalSeparator) {
  setObjectName("formArea");
  setFixedSize(Pixels(design::kFormArea).size());
  style_ = new ControlStyle;
  style_->setParent(this);
  BuildLines();
  BuildTextBoxes();
  BuildMarks();
  BuildOptions();
  BuildDigitsSetting();
  BuildCommands();
  OrderTabKey();
  ReportEvents();
}

void FormArea::BuildLines() {
  for (const design::LineDesign& design : design::kLines) {
    auto* line = new ConnectorLine(
        QLine(Pixels(design.x1), Pixels(design.y1), Pixels(design.x2), Pixels(design.y2)),
        design.width, this);
    line->setObjectName(design.name);
    for (std::size_t i = 0; i < design::kSensorFrameLines.size(); ++i) {
      if (QLatin1String(design.name) == QLatin1String(design::kSensorFrameLines[i])) {
        sensorFrameLines_[i] = line;
      }
    }
  }
}

void FormArea::BuildTextBoxes() {
  for (const design::TextBoxDesign& design : design::kTextBoxes) {
    auto* label = new QLabel(design.caption, this);
    label->setObjectName(design.labelName);
    label->setGeometry(Pixels(design.label));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* box = new TextBox(this);
    box->setObjectName(FieldName(design.field));
    box->setGeometry(Pixels(design.box));
    Describe(*box, design.caption, design.toolTip);
    if (design.accessKey != '\0') {
      QString caption = design.caption;
      caption.insert(caption.indexOf(QChar(design.accessKey)), '&');
      label->setText(caption);
      label->setBuddy(box);
    }
    boxes_[static_cast<std::size_t>(design.field)] = box;
    SetBackColour(design.field, BackColour::WindowBackground);
  }
  SetText(Field::txtNormdruck, StartStandardPressure(separator_));
  SetText(Field::txtNormtemperatur, "0");
  SetBackColour(Field::txtvbp, BackColour::White);
  SetBackColour(Field::txtvnp, BackColour::InactiveTitleBar);
  SetFieldEnabled(Field::txtvnp, false);
  SetBackColour(Field::txtProfilfaktor, BackColour::DarkGrey);
}

void FormArea::ShowGaugePressure(bool gauge) {
  for (const design::TextBoxDesign& design : design::kTextBoxes) {
    if (design.field != Field::txtBetriebsdruck) continue;
    const QString caption = gauge ? QString(design::kGaugePressureCaption) : design.caption;
    findChild<QLabel*>(design.labelName)->setText(caption);
    Box(design.field)->setAccessibleName(caption);
  }
}

void FormArea::BuildMarks() {
  auto* wordmark = new Wordmark(this);
  wordmark->setObjectName("Image2");
  wordmark->setGeometry(Pixels(design::kWordmark));

  auto* address = new TextBox(this);
  address->setText(design::kWebAddressText);
  address->setObjectName("Text1");
  address->setGeometry(Pixels(design::kWebAddress));
  address->setFrame(false);
  address->setReadOnly(true);
  address->setFocusPolicy(Qt::ClickFocus);
  address->setFont(WindowFont(kWebAddressFontPixels));
  address->setAccessibleName("Webadresse");
  SetReadableColours(*address, QPalette::Base, kWindowColour, QPalette::Text, kFixedTextColours);
}

void FormArea::BuildOptions() {
  const auto addButton = [this](QGroupBox* frame, Option option, const QString& name,
                                const QString& caption, const design::Place& place,
                                const QString& toolTip) {
    auto* button = new QRadioButton(caption, frame);
    button->setStyle(style_);
    button->setObjectName(name);
    button->setGeometry(Pixels(place));
    Describe(*button, caption, toolTip);
    buttons_[static_cast<std::size_t>(option)] = button;
    // Tab enters an option group at its selected option; the arrow keys move among the others.
    button->setFocusPolicy(Qt::ClickFocus);
    connect(button, &QRadioButton::toggled, button, [button](bool checked) {
      button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
  };
  const auto addFrame = [this](const char* name, const char* caption, const design::Place& place) {
    auto* frame = new OptionFrame(caption, this);
    frame->setObjectName(name);
    frame->setGeometry(Pixels(place));
    return frame;
  };

  for (const design::OptionFrameDesign& design : design::kOptionFrames) {
    QGroupBox* frame = addFrame(design.name, design.caption, design.place);
    for (const design::OptionDesign& option : design.options) {
      addButton(frame, option.option, option.name, option.caption, option.place, option.toolTip);
    }
  }

  sensorFrame_ =
      addFrame(design::kSensorFrameName, design::kSensorFrameCaption, design::kSensorFrame);
  Describe(*sensorFrame_, design::kSensorFrameCaption, design::kSensorFrameToolTip);
  for (const SensorRow& sensor : SensorCatalogue()) {
    addButton(sensorFrame_, SensorOption(sensor), QStringLiteral("opt") + sensor.caption,
              sensor.caption, design::kSensorOptions[static_cast<std::size_t>(sensor.index)],
              sensor.toolTip);
  }

  for (Option option :
       {Option::optEinheitm3h1, Option::optEinheitm3h2, Option::optPfBerechnen, Option::optPW25}) {
    OptionButton(option)->setChecked(true);
  }
}

void FormArea::BuildDigitsSetting() {
  const QString name =
      QStringLiteral("%1 … %2").arg(design::kDigitsCaption1, design::kDigitsCaption2);
  auto* before = new QLabel(design::kDigitsCaption1, this);
  before->setObjectName("lblStellen1");
  before->setGeometry(Pixels(design::kDigitsLabel1));

  auto* display = new TextBox(this);
  display->setObjectName(FieldName(Field::txtStellen));
  display->setGeometry(Pixels(design::kDigitsBox));
  display->setAlignment(Qt::AlignRight);
  Describe(*display, name, {});
  boxes_[static_cast<std::size_t>(Field::txtStellen)] = display;
  SetText(Field::txtStellen, std::to_string(design::kDigitsAtStart));
  SetFieldEnabled(Field::txtStellen, false);
  SetBackColour(Field::txtStellen, BackColour::WindowColour);

  auto* after = new QLabel(design::kDigitsCaption2, this);
  after->setObjectName("lblStellen2");
  after->setGeometry(Pixels(design::kDigitsLabel2));

  digits_ = new FocusScrollBar(Qt::Horizontal, this);
  digits_->setObjectName("hscrollStellen");
  digits_->setGeometry(Pixels(design::kDigitsScrollBar));
  digits_->setRange(design::kDigitsMinimum, design::kDigitsMaximum);
  digits_->setSingleStep(1);
  digits_->setPageStep(1);
  digits_->setValue(design::kDigitsAtStart);
  // The Left key lowers the digit count and the Right key raises it.
  digits_->setInvertedControls(false);
  digits_->setFocusPolicy(Qt::StrongFocus);
  Describe(*digits_, name, {});
}

void FormArea::BuildCommands() {
  for (std::size_t i = 0; i < design::kCommands.size(); ++i) {
    const design::CommandDesign& design = design::kCommands[i];
    auto* command = new QPushButton(design.caption, this);
    command->setStyle(style_);
    command->setObjectName(design.name);
    command->setGeometry(Pixels(design.place));
    Describe(*command, QString(design.caption).remove('&'), design.toolTip);
    commands_[i] = command;
  }
}

void FormArea::OrderTabKey() {
  QList<QWidget*> order;
  for (const design::TextBoxDesign& design : design::kTextBoxes) order << Box(design.field);
  for (QPushButton* command : commands_) order << command;
  order << digits_;
  for (const design::OptionFrameDesign& design : design::kOptionFrames) {
    for (const design::OptionDesign& option : design.options) order << OptionButton(option.option);
  }
  for (Option option : kSensorOptions) order << OptionButton(option);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Connected once the start state is set: no handler runs before the user's first action.
void FormArea::ReportEvents() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const auto option = static_cast<Option>(i);
    connect(buttons_[i], &QRadioButton::toggled, this, [this, option](bool checked) {
      if (checked) emit optionClicked(option);
    });
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const auto field = static_cast<Field>(i);
    connect(boxes_[i], &TextBox::clicked, this, [this, field] { emit textBoxClicked(field); });
    connect(boxes_[i], &TextBox::textEdited, this, [this, field] { emit textBoxEdited(field); });
    connect(boxes_[i], &TextBox::gotFocus, this, [this, field] { emit textBoxFocused(field); });
  }
  // A change of value while the thumb is dragged is a scroll; every other one a change.
  connect(digits_, &QScrollBar::valueChanged, this, [this] {
    if (digits_->isSliderDown()) {
      emit digitsScrolled();
    } else {
      emit digitsChanged();
    }
  });
}

QRadioButton* FormArea::OptionButton(Option option) const {
  return buttons_[static_cast<std::size_t>(option)];
}

TextBox* FormArea::Box(Field field) const {
  return boxes_[static_cast<std::size_t>(field)];
}

void FormArea::ForgetUndoHistory() {
  for (TextBox* box : boxes_) {
    const int cursor = box->cursorPosition();
    box->setText(box->text());  // a text set by the program starts a new history
    box->setCursorPosition(cursor);
  }
}

std::string FormArea::Text(Field field) const {
  return Box(field)->text().toStdString();
}

void FormArea::SetText(Field field, const std::string& text) {
  Box(field)->setText(QString::fromStdString(text));
}

bool FormArea::IsSelected(Option option) const {
  return OptionButton(option)->isChecked();
}

void FormArea::Select(Option option) {
  OptionButton(option)->setChecked(true);
}

int FormArea::DigitsPosition() const {
  return digits_->value();
}

void FormArea::SetDigitsPosition(int position) {
  digits_->setValue(position);
}

void FormArea::SetBackColour(Field field, BackColour colour) {
  SetReadableColours(*Box(field), QPalette::Base, Colour(colour), QPalette::Text,
                     TextColours(colour));
}

void FormArea::SetFieldEnabled(Field field, bool enabled) {
  Box(field)->setEnabled(enabled);
}

void FormArea::SetSensorFrameVisible(bool visible) {
  sensorFrame_->setVisible(visible);
  for (QWidget* line : sensorFrameLines_) line->setVisible(visible);
}

void FormArea::Notice(const std::string& text) {
  emit noticeShown(text);
  QMessageBox box(QMessageBox::NoIcon, design::kNoticeTitle, QString::fromStdString(text),
                  QMessageBox::Ok, window());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool FormArea::Question(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, window());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace rivantix
