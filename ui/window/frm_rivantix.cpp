#include "ui/window/frm_rivantix.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calculation.h"
#include "core/form_handlers.h"
#include "core/reynolds_line.h"
#include "core/sensor_options.h"
#include "ui/chart/chart_state_of.h"
#include "ui/chart/pf_chart_window.h"
#include "ui/form/enter_key.h"
#include "ui/form/form_area.h"
#include "ui/form/form_design.h"
#include "ui/form/twips.h"
#include "ui/record/record_commands.h"
#include "ui/record/value_table.h"
#include "ui/widgets/palette_colours.h"
#include "ui/widgets/text_box.h"
#include "ui/widgets/window_font.h"
#include "ui/window/help_window.h"
#include "ui/window/menu_bar.h"
#include "ui/window/status_line.h"

namespace rivantix {
namespace {

// The decimal separator of the user's regional settings, as the calculation reads and writes it.
char DecimalSeparator() {
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace

FrmRivantix::FrmRivantix() : separator_(DecimalSeparator()), lastRun_(separator_) {
  setObjectName("frmRivantix");
  setWindowTitle(design::kCaption);
  // Every line edit lays out its empty text once with the application's font before it takes
  // the window's; with the window's font as the application's while the controls are built, no
  // other font face is loaded for that. Message boxes keep the application's font.
  const QFont applicationFont = QApplication::font();
  const QFont windowFont = WindowFont(kWindowFontPixels);
  QApplication::setFont(windowFont);
  setFont(windowFont);
  QPalette colours = palette();
  SetInAllGroups(colours, QPalette::Window, kWindowColour);
  SetInAllGroups(colours, QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
  BuildFrame();

  // The window opens maximised; restored, it shows its client area centred on the screen, with
  // the menu bar above and the status line below, and it cannot be made smaller than that.
  const QSize client = ClientSize();
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, screen()->availableGeometry()));
  setMinimumSize(client);
  setWindowState(Qt::WindowMaximized);

  calculation_ = std::make_unique<Calculation>(*form_, separator_);
  handlers_ = std::make_unique<FormHandlers>(*form_, separator_, [this] { close(); });
  chart_ = new PfChartWindow(this);
  connect(chart_, &PfChartWindow::sensorClicked, this,
          [this](int sensorIndex) { ChartSensorClicked(sensorIndex); });
  BindFormEvents();
  new EnterKey(*this, *form_->CalculateCommand());
  FollowChart();
  form_->Box(Field::txtvbp)->setFocus();
  QApplication::setFont(applicationFont);
}

FrmRivantix::~FrmRivantix() = default;

void FrmRivantix::BuildFrame() {
  form_ = new FormArea(separator_, this);

  MenuCommands commands;
  commands.printRecord = [this] {
    if (lastRun_.Exists()) record_->Print();
  };
  commands.saveRecordPdf = [this] {
    if (lastRun_.Exists()) record_->SavePdf();
  };
  commands.exit = [this] { handlers_->cmdExit_Click(); };
  commands.copyValues = [this] { CopyAllValues(); };
  commands.chooseGas = [this](Gas) { ShowReynolds(); };
  commands.showChart = [this] { chart_->Open(); };
  commands.showHelp = [this] { ShowHelp(); };
  commands.showAbout = [this] { ShowAbout(); };
  menu_ = new MenuBar(commands, this);
  // Before any run there is nothing to record.
  menu_->PrintRecord()->setEnabled(false);
  menu_->SaveRecordPdf()->setEnabled(false);
  // A right click on the window's background, beside the form or on it, offers the copy as well.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  addAction(menu_->CopyValues());
  record_ = std::make_unique<RecordCommands>(
      *this, [this](const RecordNotes& notes) { return RecordPage(notes); });

  status_ = new StatusLine(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menu_);
  layout->addWidget(form_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch(1);
  layout->addWidget(status_);
}

QSize FrmRivantix::ClientSize() const {
  return Pixels(design::kClientArea).size() +
         QSize(0, menu_->sizeHint().height() + status_->height());
}

void FrmRivantix::BindFormEvents() {
  connect(form_, &FormArea::optionClicked, this, [this](Option option) {
    (handlers_.get()->*FormHandlers::OptionClick(option))();
    // The curves follow a sensor or mode chosen in the window at once, after the option's handler.
    if (option == Option::optPfBerechnen || option == Option::optPfEingabe ||
        std::ranges::find(kSensorOptions, option) != kSensorOptions.end()) {
      FollowChart();
    }
  });
  // Typing, deleting, pasting, cutting or undoing in a flow field counts like a click into it.
  const auto flowFieldClick = [this](Field field) {
    if (IsFlowField(field)) (handlers_.get()->*FormHandlers::FlowFieldClick(field))();
  };
  connect(form_, &FormArea::textBoxClicked, this, flowFieldClick);
  connect(form_, &FormArea::textBoxEdited, this, flowFieldClick);
  connect(form_, &FormArea::textBoxClicked, this, [this](Field field) {
    if (field == Field::txtProfilfaktor) handlers_->txtProfilfaktor_Click();
  });
  connect(form_, &FormArea::textBoxFocused, this, [this](Field field) {
    if (field == Field::txtProfilfaktor) handlers_->txtProfilfaktor_GotFocus();
  });
  connect(form_, &FormArea::digitsScrolled, this, [this] { handlers_->hscrollStellen_Scroll(); });
  connect(form_, &FormArea::digitsChanged, this, [this] { handlers_->hscrollStellen_Change(); });
  connect(form_, &FormArea::noticeShown, this,
          [this](const std::string& text) { lastRun_.Noticed(text); });

  connect(form_->CalculateCommand(), &QPushButton::clicked, this, [this] { Calculate(); });
  connect(form_->ClearCommand(), &QPushButton::clicked, this,
          [this] { handlers_->cmdPurgeAll_Click(); });
  connect(form_->ExitCommand(), &QPushButton::clicked, this,
          [this] { handlers_->cmdExit_Click(); });
}

void FrmRivantix::Calculate() {
  lastRun_.Begin(*form_);
  calculation_->cmdBerechnen_Click();
  form_->ForgetUndoHistory();
  lastRun_.End(*form_);
  menu_->PrintRecord()->setEnabled(true);
  menu_->SaveRecordPdf()->setEnabled(true);
  ShowReynolds();
  FollowChart();
}

// The line describes the fields as the last run left them, for the gas chosen now.
void FrmRivantix::ShowReynolds() {
  if (!lastRun_.Exists()) return;
  status_->ShowLine(ReynoldsAfterRun(lastRun_.Fields(), menu_->ChosenGas(), separator_));
}

void FrmRivantix::CopyAllValues() const {
  QApplication::clipboard()->setMimeData(ValueTableMimeData(ValueRows(*form_)));
}

QString FrmRivantix::RecordPage(const RecordNotes& notes) const {
  return RecordHtml({lastRun_, menu_->ChosenGas(), separator_, notes, lastRun_.ChangedIn(*form_),
                     QDateTime::currentDateTime()});
}

bool FrmRivantix::WriteRecordPdf(const QString& path) const {
  return record_->WritePdf(path);
}

void FrmRivantix::ShowHelp() {
  if (help_ == nullptr) help_ = new HelpWindow(this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void FrmRivantix::ShowAbout() {
  QMessageBox::about(this, "Über Rivantix", AboutText());
}

void FrmRivantix::FollowChart() {
  chart_->Follow(
      ChartStateOf(*form_, lastRun_.Exists() ? &lastRun_.Fields() : nullptr, separator_));
}

// In entry mode the sensor options are hidden and take no click, and neither does the chart.
void FrmRivantix::ChartSensorClicked(int sensorIndex) {
  const SensorRow* sensor = SensorByIndex(sensorIndex);
  if (sensor != nullptr && form_->IsSelected(Option::optPfBerechnen)) {
    form_->Select(SensorOption(*sensor));
  }
}

}  // namespace rivantix
