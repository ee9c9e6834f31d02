#include "frm_rivantix.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <utility>

#include "connector_line.h"
#include "enter_key.h"
#include "fixed_texts.h"
#include "focus_scroll_bar.h"
#include "menu_bar.h"
#include "option_frame.h"
#include "readable_colours.h"
#include "sensor_catalogue.h"
#include "status_line.h"
#include "text_box.h"
#include "twips.h"
#include "window_design.h"
#include "wordmark.h"

namespace rivantix {
namespace {

const QColor kWindowColour(190, 196, 197);
const QColor kInactiveTitleBar(191, 205, 219);
// Text in a disabled box, such as the digit count, stays readable.
const QColor kDisabledText(64, 64, 64);
// The text colours that come with the fixed light back colours, whatever the desktop's scheme.
const GroupColours kFixedTextColours{Qt::black, Qt::black, kDisabledText};

// The places were made for an 8-point sans serif at 96 dots per inch; a font with Arial's
// metrics at 11 pixels fits every caption on one line at its place. Liberation Sans is asked for
// alone, as a list of families costs a font look-up per family at start-up; the others with the
// same metrics are the fallback where it is not installed.
QFont WindowFont(int pixelSize) {
  QFont font;
  font.setFamily("Liberation Sans");
  font.setPixelSize(pixelSize);
  if (QFontInfo(font).family() != font.family()) {
    font.setFamilies({"Arial", "Nimbus Sans", "Helvetica"});
  }
  return font;
}
constexpr int kFontPixels = 11;
constexpr int kWebAddressFontPixels = 13;  // 9.75 points

// The decimal separator of the user's regional settings, as the calculation reads and writes it.
char DecimalSeparator() {
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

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

// A colour in every colour group, so that it shows also while the widget is disabled or the
// window inactive.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, role, colour);
  }
  widget.setPalette(palette);
}

void Describe(QWidget& widget, const QString& name, const QString& toolTip) {
  widget.setAccessibleName(name);
  if (toolTip.isEmpty()) return;
  widget.setToolTip(toolTip);
  widget.setAccessibleDescription(toolTip);
}

using Handler = void (FormHandlers::*)();

constexpr std::array<std::pair<Option, Handler>, kOptionCount> kOptionHandlers{{
    {Option::optEinheitm3h1, &FormHandlers::optEinheitm3h1_Click},
    {Option::optEinheitlmin1, &FormHandlers::optEinheitlmin1_Click},
    {Option::optEinheitm3h2, &FormHandlers::optEinheitm3h2_Click},
    {Option::optEinheitlmin2, &FormHandlers::optEinheitlmin2_Click},
    {Option::optPfBerechnen, &FormHandlers::optPfBerechnen_Click},
    {Option::optPfEingabe, &FormHandlers::optPfEingabe_Click},
    {Option::optPW16, &FormHandlers::optPW16_Click},
    {Option::optPW18, &FormHandlers::optPW18_Click},
    {Option::optPW25, &FormHandlers::optPW25_Click},
    {Option::optPW30, &FormHandlers::optPW30_Click},
    {Option::optWX, &FormHandlers::optWX_Click},
    {Option::optHD10, &FormHandlers::optHD10_Click},
    {Option::optHD20, &FormHandlers::optHD20_Click},
}};

constexpr std::array<std::pair<Field, Handler>, 6> kFlowFieldHandlers{{
    {Field::txtvbp, &FormHandlers::txtvbp_Click},
    {Field::txtvbm, &FormHandlers::txtvbm_Click},
    {Field::txtVb, &FormHandlers::txtVb_Click},
    {Field::txtvnp, &FormHandlers::txtvnp_Click},
    {Field::txtvnm, &FormHandlers::txtvnm_Click},
    {Field::txtVn, &FormHandlers::txtVn_Click},
}};

}  // namespace

FrmRivantix::FrmRivantix()
    : separator_(DecimalSeparator()),
      lastRun_(separator_),
      calculation_(*this, separator_),
      handlers_(*this, separator_, [this] { close(); }) {
  setObjectName("frmRivantix");
  setWindowTitle(design::kCaption);
  // Every line edit lays out its empty text once with the application's font before it takes
  // the window's; with the window's font as the application's while the controls are built, no
  // other font face is loaded for that. Message boxes keep the application's font.
  const QFont applicationFont = QApplication::font();
  const QFont windowFont = WindowFont(kFontPixels);
  QApplication::setFont(windowFont);
  setFont(windowFont);
  SetColour(*this, QPalette::Window, kWindowColour);
  SetColour(*this, QPalette::WindowText, Qt::black);
  setAutoFillBackground(true);
  BuildFrame();

  // The window opens maximised; restored, it shows its client area centred on the screen, with
  // the menu bar above and the status line below, and it cannot be made smaller than that.
  const QSize client = ClientSize();
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, screen()->availableGeometry()));
  setMinimumSize(client);
  setWindowState(Qt::WindowMaximized);

  BuildLines();
  BuildTextBoxes();
  BuildMarks();
  BuildOptions();
  BuildDigitsSetting();
  BuildCommands();
  OrderTabKey();
  ConnectHandlers();
  BuildChart();
  Box(Field::txtvbp)->setFocus();
  QApplication::setFont(applicationFont);
}

QSize FrmRivantix::ClientSize() const {
  return Pixels(design::kClientArea).size() +
         QSize(0, menu_->sizeHint().height() + status_->height());
}

void FrmRivantix::BuildLines() {
  for (const design::LineDesign& design : design::kLines) {
    auto* line = new ConnectorLine(design, formArea_);
    for (std::size_t i = 0; i < design::kSensorFrameLines.size(); ++i) {
      if (QLatin1String(design.name) == QLatin1String(design::kSensorFrameLines[i])) {
        sensorFrameLines_[i] = line;
      }
    }
  }
}

void FrmRivantix::BuildTextBoxes() {
  for (const design::TextBoxDesign& design : design::kTextBoxes) {
    auto* label = new QLabel(design.caption, formArea_);
    label->setObjectName(design.labelName);
    label->setGeometry(Pixels(design.label));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* box = new TextBox(formArea_);
    box->setObjectName(design.name);
    box->setGeometry(Pixels(design.box));
    Describe(*box, design.caption, design.toolTip);
    boxes_[static_cast<std::size_t>(design.field)] = box;
    SetBackColour(design.field, BackColour::WindowBackground);
  }
  SetText(Field::txtNormdruck, StartStandardPressure(separator_));
  SetText(Field::txtNormtemperatur, "0");
  SetBackColour(Field::txtvbp, BackColour::White);
  SetBackColour(Field::txtvnp, BackColour::InactiveTitleBar);
  SetEnabled(Field::txtvnp, false);
  SetBackColour(Field::txtProfilfaktor, BackColour::DarkGrey);
}

void FrmRivantix::BuildMarks() {
  auto* wordmark = new Wordmark(formArea_);
  wordmark->setObjectName("Image2");
  wordmark->setGeometry(Pixels(design::kWordmark));

  auto* address = new TextBox(formArea_);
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

void FrmRivantix::BuildOptions() {
  auto* style = new OptionStyle;
  style->setParent(this);
  const auto addButton = [this, style](QGroupBox* frame, Option option, const QString& name,
                                       const QString& caption, const design::Place& place,
                                       const QString& toolTip) {
    auto* button = new QRadioButton(caption, frame);
    button->setStyle(style);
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
    auto* frame = new OptionFrame(caption, formArea_);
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
    addButton(sensorFrame_, sensor.option, QStringLiteral("opt") + sensor.caption, sensor.caption,
              design::kSensorOptions[static_cast<std::size_t>(sensor.index)], sensor.toolTip);
  }

  for (Option option :
       {Option::optEinheitm3h1, Option::optEinheitm3h2, Option::optPfBerechnen, Option::optPW25}) {
    Button(option)->setChecked(true);
  }
}

void FrmRivantix::BuildDigitsSetting() {
  const QString name =
      QStringLiteral("%1 … %2").arg(design::kDigitsCaption1, design::kDigitsCaption2);
  auto* before = new QLabel(design::kDigitsCaption1, formArea_);
  before->setObjectName("lblStellen1");
  before->setGeometry(Pixels(design::kDigitsLabel1));

  auto* display = new TextBox(formArea_);
  display->setObjectName("txtStellen");
  display->setGeometry(Pixels(design::kDigitsBox));
  display->setAlignment(Qt::AlignRight);
  Describe(*display, name, {});
  boxes_[static_cast<std::size_t>(Field::txtStellen)] = display;
  SetText(Field::txtStellen, std::to_string(design::kDigitsAtStart));
  SetEnabled(Field::txtStellen, false);
  SetBackColour(Field::txtStellen, BackColour::WindowColour);

  auto* after = new QLabel(design::kDigitsCaption2, formArea_);
  after->setObjectName("lblStellen2");
  after->setGeometry(Pixels(design::kDigitsLabel2));

  digits_ = new FocusScrollBar(Qt::Horizontal, formArea_);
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

void FrmRivantix::BuildCommands() {
  for (const design::CommandDesign& design : design::kCommands) {
    auto* command = new QPushButton(design.caption, formArea_);
    command->setObjectName(design.name);
    command->setGeometry(Pixels(design.place));
    Describe(*command, QString(design.caption).remove('&'), design.toolTip);
  }
}

void FrmRivantix::OrderTabKey() {
  QList<QWidget*> order;
  for (const design::TextBoxDesign& design : design::kTextBoxes) order << Box(design.field);
  for (const design::CommandDesign& design : design::kCommands) {
    order << findChild<QPushButton*>(design.name);
  }
  order << digits_;
  for (const design::OptionFrameDesign& design : design::kOptionFrames) {
    for (const design::OptionDesign& option : design.options) order << Button(option.option);
  }
  for (const SensorRow& sensor : SensorCatalogue()) order << Button(sensor.option);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmRivantix::ConnectHandlers() {
  for (const auto& [option, handler] : kOptionHandlers) {
    connect(Button(option), &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (handlers_.*handler)();
    });
  }
  // Typing, deleting, pasting, cutting or undoing in a flow field counts like a click into it.
  for (const auto& [field, handler] : kFlowFieldHandlers) {
    connect(Box(field), &TextBox::clicked, this, [this, handler] { (handlers_.*handler)(); });
    connect(Box(field), &TextBox::textEdited, this, [this, handler] { (handlers_.*handler)(); });
  }
  connect(Box(Field::txtProfilfaktor), &TextBox::clicked, this,
          [this] { handlers_.txtProfilfaktor_Click(); });
  connect(Box(Field::txtProfilfaktor), &TextBox::gotFocus, this,
          [this] { handlers_.txtProfilfaktor_GotFocus(); });

  // A change of value while the thumb is dragged is a scroll; the end of a drag that moved the
  // value is a change, as is every other change of value.
  connect(digits_, &QScrollBar::sliderPressed, this,
          [this] { digitsAtDragStart_ = digits_->value(); });
  connect(digits_, &QScrollBar::valueChanged, this, [this] {
    if (digits_->isSliderDown()) {
      handlers_.hscrollStellen_Scroll();
    } else {
      handlers_.hscrollStellen_Change();
    }
  });
  connect(digits_, &QScrollBar::sliderReleased, this, [this] {
    if (digits_->value() != digitsAtDragStart_) handlers_.hscrollStellen_Change();
  });

  connect(findChild<QPushButton*>("cmdBerechnen"), &QPushButton::clicked, this,
          [this] { Calculate(); });
  connect(findChild<QPushButton*>("cmdPurgeAll"), &QPushButton::clicked, this,
          [this] { handlers_.cmdPurgeAll_Click(); });
  connect(findChild<QPushButton*>("cmdExit"), &QPushButton::clicked, this,
          [this] { handlers_.cmdExit_Click(); });
  new EnterKey(*this, *findChild<QPushButton*>("cmdBerechnen"));
}

void FrmRivantix::ForgetUndoHistory() {
  for (TextBox* box : boxes_) {
    const int cursor = box->cursorPosition();
    box->setText(box->text());  // a text set by the program starts a new history
    box->setCursorPosition(cursor);
  }
}

std::string FrmRivantix::Text(Field field) const {
  return Box(field)->text().toStdString();
}

void FrmRivantix::SetText(Field field, const std::string& text) {
  Box(field)->setText(QString::fromStdString(text));
}

bool FrmRivantix::IsSelected(Option option) const {
  return Button(option)->isChecked();
}

void FrmRivantix::Select(Option option) {
  Button(option)->setChecked(true);
}

int FrmRivantix::DigitsPosition() const {
  return digits_->value();
}

void FrmRivantix::SetBackColour(Field field, BackColour colour) {
  SetReadableColours(*Box(field), QPalette::Base, Colour(colour), QPalette::Text,
                     TextColours(colour));
}

void FrmRivantix::SetEnabled(Field field, bool enabled) {
  Box(field)->setEnabled(enabled);
}

void FrmRivantix::SetSensorFrameVisible(bool visible) {
  sensorFrame_->setVisible(visible);
  for (QWidget* line : sensorFrameLines_) line->setVisible(visible);
}

void FrmRivantix::Notice(const std::string& text) {
  lastRun_.Noticed(text);
  QMessageBox box(QMessageBox::NoIcon, design::kNoticeTitle, QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool FrmRivantix::Question(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace rivantix
