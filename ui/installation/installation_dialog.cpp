#include "ui/installation/installation_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "core/installation/installation_input.h"
#include "core/number/number_text.h"
#include "ui/form/form_design.h"
#include "ui/widgets/dialog_number_field.h"

namespace rivantix {
namespace {

constexpr int kResultWidth = 300;

QString Text(double value, char separator) {
  return QString::fromStdString(NumberToText(value, separator));
}

// A label that a screen reader reads as its text, bound to the control it names.
QLabel* Caption(const QString& text, QWidget* buddy, const QString& accessibleName,
                QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  buddy->setAccessibleName(accessibleName);
  return label;
}

QLabel* ResultLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setMinimumWidth(kResultWidth);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A result's text, and the same with its caption for a screen reader.
void ShowResult(QLabel* label, const QString& caption, const QString& text) {
  label->setText(text);
  label->setAccessibleName(caption + ": " + text);
}

}  // namespace

InstallationDialog::InstallationDialog(char decimalSeparator,
                                       std::function<void(const Installation&)> apply,
                                       QWidget* parent)
    : QDialog(parent),
      separator_(decimalSeparator),
      apply_(std::move(apply)),
      disturbance_(new QComboBox(this)),
      upstream_{DialogNumberField("txtDavorD", this), DialogNumberField("txtDavorM", this)},
      downstream_{DialogNumberField("txtDanachD", this), DialogNumberField("txtDanachM", this)},
      socket_(DialogNumberField("txtStutzenhoehe", this)),
      wall_(DialogNumberField("txtEinbauWanddicke", this)),
      wallSource_(new QLabel(this)),
      inner_(ResultLabel("lblEinbauDi", this)),
      requirement_(ResultLabel("lblAnforderung", this)),
      verdict_(ResultLabel("lblBeurteilung", this)),
      insertion_(ResultLabel("lblEinbaulaenge", this)) {
  setObjectName("dlgEinbau");
  setWindowTitle("Einbau");
  disturbance_->setObjectName("cboStoerung");
  wallSource_->setObjectName("lblWandAus");
  for (const DisturbanceName& entry : kDisturbances) {
    disturbance_->addItem(entry.name, static_cast<int>(entry.disturbance));
  }

  auto* runs = new QGroupBox("Gerade Längen", this);
  auto* runGrid = new QGridLayout(runs);
  runGrid->addWidget(
      Caption("&Störung vor dem Sensor:", disturbance_, "Störung vor dem Sensor", runs), 0, 0);
  runGrid->addWidget(disturbance_, 0, 1, 1, 3);
  runGrid->addWidget(new QLabel("[D]", runs), 1, 1);
  runGrid->addWidget(new QLabel("[m]", runs), 1, 2);
  const auto lengthRow = [&](int row, const QString& caption, const char* name,
                             LengthFields& fields) {
    runGrid->addWidget(
        Caption(caption, fields.diameters,
                QString::fromStdString(LengthFieldName(name, LengthUnit::Diameters)), runs),
        row, 0);
    fields.metres->setAccessibleName(
        QString::fromStdString(LengthFieldName(name, LengthUnit::Metres)));
    runGrid->addWidget(fields.diameters, row, 1);
    runGrid->addWidget(fields.metres, row, 2);
  };
  lengthRow(2, "Gerade Länge &davor:", kUpstreamName, upstream_);
  lengthRow(3, "Gerade Länge da&nach:", kDownstreamName, downstream_);
  runGrid->addWidget(new QLabel("Anforderung:", runs), 4, 0, Qt::AlignTop);
  runGrid->addWidget(requirement_, 4, 1, 1, 3);
  runGrid->addWidget(new QLabel("Beurteilung:", runs), 5, 0, Qt::AlignTop);
  runGrid->addWidget(verdict_, 5, 1, 1, 3);
  // The two units side by side, the space to their right.
  runGrid->setColumnStretch(3, 1);

  auto* length = new QGroupBox("Einbaulänge", this);
  auto* lengthGrid = new QGridLayout(length);
  lengthGrid->addWidget(
      Caption("Stutzen&höhe über der Rohrwand [mm]:", socket_, QString(kSocketName), length), 0, 0);
  lengthGrid->addWidget(socket_, 0, 1);
  lengthGrid->addWidget(Caption("&Wanddicke [mm]:", wall_, QString(kWallName), length), 1, 0);
  lengthGrid->addWidget(wall_, 1, 1);
  lengthGrid->addWidget(wallSource_, 1, 2);
  lengthGrid->addWidget(new QLabel("Rohrinnendurchmesser Di [mm]:", length), 2, 0);
  lengthGrid->addWidget(inner_, 2, 1, 1, 2);
  lengthGrid->addWidget(new QLabel("Stutzenoberkante bis Rohrmitte [mm]:", length), 3, 0);
  lengthGrid->addWidget(insertion_, 3, 1, 1, 2);
  lengthGrid->setColumnStretch(2, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { TakeInstallation(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(runs);
  layout->addWidget(length);
  layout->addWidget(buttons);

  connect(disturbance_, &QComboBox::currentIndexChanged, this, [this] { ShowResults(); });
  for (LengthFields* fields : {&upstream_, &downstream_}) {
    connect(fields->diameters, &QLineEdit::textEdited, this, [this, fields] {
      fields->typed = LengthUnit::Diameters;
      Convert(*fields);
      ShowResults();
    });
    connect(fields->metres, &QLineEdit::textEdited, this, [this, fields] {
      fields->typed = LengthUnit::Metres;
      Convert(*fields);
      ShowResults();
    });
  }
  for (QLineEdit* edit : {socket_, wall_}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { ShowResults(); });
  }
}

void InstallationDialog::OpenWith(const Installation& installation, const PipeGeometry& pipe) {
  shown_ = installation;
  pipe_ = pipe;
  disturbance_->setCurrentIndex(disturbance_->findData(static_cast<int>(installation.disturbance)));
  ShowLength(upstream_, installation.upstream);
  ShowLength(downstream_, installation.downstream);
  socket_->setText(installation.socketMillimetres
                       ? Text(*installation.socketMillimetres, separator_)
                       : QString());
  ShowWall(true);
  ShowResults();
  show();
  raise();
  activateWindow();
}

void InstallationDialog::FollowPipe(const PipeGeometry& pipe) {
  pipe_ = pipe;
  Convert(upstream_);
  Convert(downstream_);
  ShowWall(false);
  ShowResults();
}

void InstallationDialog::ShowLength(LengthFields& fields,
                                    const std::optional<StraightLength>& length) {
  fields.typed = length ? length->unit : LengthUnit::Diameters;
  QLineEdit* typed = fields.typed == LengthUnit::Diameters ? fields.diameters : fields.metres;
  typed->setText(length ? Text(length->value, separator_) : QString());
  Convert(fields);
}

// The field not typed shows the typed one's length converted; empty where the typed text is no
// length or there is no inner diameter.
void InstallationDialog::Convert(LengthFields& fields) {
  const bool inDiameters = fields.typed == LengthUnit::Diameters;
  const QLineEdit* typed = inDiameters ? fields.diameters : fields.metres;
  QLineEdit* other = inDiameters ? fields.metres : fields.diameters;
  const std::optional<double> value = NumberOrNone(typed->text().toStdString(), separator_);
  std::optional<double> converted;
  if (value && *value >= 0) converted = InOtherUnit({*value, fields.typed}, pipe_.innerMillimetres);
  other->setText(converted ? QString::fromStdString(ConvertedLengthText(*converted, separator_))
                           : QString());
}

void InstallationDialog::ShowWall(bool reset) {
  const bool fromPipe = pipe_.pipeWallMillimetres.has_value();
  if (fromPipe) {
    wall_->setText(Text(*pipe_.pipeWallMillimetres, separator_));
  } else if (reset || wall_->isReadOnly()) {
    wall_->setText(shown_.wallMillimetres ? Text(*shown_.wallMillimetres, separator_) : QString());
  }
  wall_->setReadOnly(fromPipe);
  wallSource_->setText(fromPipe ? "aus „Rohrmaß…“" : QString());
  wall_->setAccessibleDescription(wallSource_->text());
}

InstallationTexts InstallationDialog::Texts() const {
  InstallationTexts texts;
  texts.disturbance = static_cast<Disturbance>(disturbance_->currentData().toInt());
  const auto typedText = [](const LengthFields& fields) {
    return (fields.typed == LengthUnit::Diameters ? fields.diameters : fields.metres)
        ->text()
        .toStdString();
  };
  texts.upstream = typedText(upstream_);
  texts.upstreamUnit = upstream_.typed;
  texts.downstream = typedText(downstream_);
  texts.downstreamUnit = downstream_.typed;
  texts.socket = socket_->text().toStdString();
  // The pipe's wall shown is not the user's: the wall typed before stays.
  texts.wall = wall_->isReadOnly()
                   ? (shown_.wallMillimetres ? NumberToText(*shown_.wallMillimetres, separator_)
                                             : std::string())
                   : wall_->text().toStdString();
  return texts;
}

void InstallationDialog::ShowResults() {
  inner_->setText(pipe_.innerMillimetres ? Text(*pipe_.innerMillimetres, separator_)
                                         : QString("fehlt (Rohrinnendurchmesser im Fenster)"));
  inner_->setAccessibleName("Rohrinnendurchmesser Di [mm]: " + inner_->text());
  const InstallationReading reading = ReadInstallation(Texts(), separator_);
  const auto disturbance = static_cast<Disturbance>(disturbance_->currentData().toInt());
  ShowResult(requirement_, "Anforderung",
             QString::fromStdString(RequirementText(disturbance, separator_)));
  if (!reading.installation) {
    // A field that is no length yet: nothing to judge until it is one.
    ShowResult(verdict_, "Beurteilung", "–");
    ShowResult(insertion_, "Stutzenoberkante bis Rohrmitte [mm]", "–");
    return;
  }
  const InstallationFigures figures = FiguresOf(*reading.installation, pipe_, separator_);
  ShowResult(verdict_, "Beurteilung", QString::fromStdString(figures.verdict.text));
  ShowResult(insertion_, "Stutzenoberkante bis Rohrmitte [mm]",
             figures.insertionMillimetres
                 ? Text(*figures.insertionMillimetres, separator_)
                 : QString::fromStdString("nicht berechnet: " + figures.insertionMissing));
}

void InstallationDialog::TakeInstallation() {
  const InstallationReading reading = ReadInstallation(Texts(), separator_);
  if (!reading.installation) {
    QMessageBox box(QMessageBox::NoIcon, design::kNoticeTitle,
                    QString::fromStdString(reading.fault), QMessageBox::Ok, this);
    box.exec();
    return;
  }
  apply_(*reading.installation);
  accept();
}

}  // namespace rivantix
