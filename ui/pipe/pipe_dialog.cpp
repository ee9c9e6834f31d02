#include "ui/pipe/pipe_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/choice/pipe_names.h"
#include "core/number/number_text.h"

namespace rivantix {
namespace {

constexpr const char* kOwnDimensionsEntry = "Eigene Maße";
// DN 100 of EN 10220 with its normal wall: the pipe the dialog offers first.
constexpr double kFirstOutside = 114.3;

// A control with the text of its caption for screen readers, without the access key.
void Name(QWidget& widget, const char* objectName, const QString& caption) {
  widget.setObjectName(objectName);
  widget.setAccessibleName(QString(caption).remove('&').remove(':'));
}

}  // namespace

PipeDialog::PipeDialog(char decimalSeparator, QWidget* parent)
    : QDialog(parent), separator_(decimalSeparator) {
  setObjectName("dlgRohrmass");
  setWindowTitle("Rohrmaß");
  auto* layout = new QVBoxLayout(this);
  layout_ = new QFormLayout;
  layout->addLayout(layout_);
  BuildChoices();
  BuildResult();

  auto* buttons = new QDialogButtonBox(this);
  take_ = buttons->addButton("Ü&bernehmen", QDialogButtonBox::AcceptRole);
  take_->setObjectName("cmdUebernehmen");
  take_->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cmdAbbrechen");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  lastOutside_ = kFirstOutside;
  StandardChosen();
  // The choice starts at the standard.
  standard_->setFocus();
}

void PipeDialog::BuildChoices() {
  standard_ = new QComboBox(this);
  for (const PipeTable& table : PipeTables()) standard_->addItem(table.caption);
  standard_->addItem(kOwnDimensionsEntry);
  size_ = new QComboBox(this);
  wall_ = new QComboBox(this);
  ownOutside_ = new QLineEdit(this);
  ownWall_ = new QLineEdit(this);
  const struct {
    QWidget* control;
    const char* name;
    const char* caption;
  } rows[]{
      {standard_, "cboNorm", "&Norm:"},
      {size_, "cboNennweite", "Nenn&weite:"},
      {wall_, "cboWanddicke", "Wand&dicke:"},
      {ownOutside_, "txtAussendurchmesser", "Außendurch&messer [mm]:"},
      {ownWall_, "txtWanddicke", "Wanddic&ke [mm]:"},
  };
  for (const auto& row : rows) {
    Name(*row.control, row.name, row.caption);
    layout_->addRow(row.caption, row.control);
  }
  // Why the own dimensions cannot be taken over, under them; a screen reader reads it as the
  // fields' and the button's description.
  ownFault_ = new QLabel(this);
  ownFault_->setObjectName("lblEigeneMasseHinweis");
  ownFault_->setWordWrap(true);
  layout_->addRow(ownFault_);
  // A size list as wide as its longest entry, so that no entry is cut.
  for (QComboBox* list : {standard_, size_, wall_}) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }

  connect(standard_, &QComboBox::currentIndexChanged, this, [this] { StandardChosen(); });
  connect(size_, &QComboBox::currentIndexChanged, this, [this] { SizeChosen(); });
  connect(wall_, &QComboBox::currentIndexChanged, this, [this] { ShowDimensions(); });
  connect(ownOutside_, &QLineEdit::textChanged, this, [this] { ShowDimensions(); });
  connect(ownWall_, &QLineEdit::textChanged, this, [this] { ShowDimensions(); });
}

void PipeDialog::BuildResult() {
  // A line sets what the dialog shows apart from what the user chooses.
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout_->addRow(line);
  outside_ = new QLabel(this);
  wallShown_ = new QLabel(this);
  inner_ = new QLabel(this);
  QFont bold = inner_->font();
  bold.setBold(true);
  inner_->setFont(bold);
  const struct {
    QLabel* value;
    const char* name;
    const char* caption;
  } rows[]{
      {outside_, "lblAussendurchmesser", "Außendurchmesser:"},
      {wallShown_, "lblWanddicke", "Wanddicke:"},
      {inner_, "lblInnendurchmesser", "Innendurchmesser:"},
  };
  for (const auto& row : rows) {
    row.value->setObjectName(row.name);
    row.value->setProperty("caption", QString(row.caption).remove(':'));
    row.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->addRow(row.caption, row.value);
  }
}

const PipeTable* PipeDialog::ChosenTable() const {
  const int index = standard_->currentIndex();
  if (index < 0 || index >= static_cast<int>(PipeTables().size())) return nullptr;
  return &PipeTables()[static_cast<std::size_t>(index)];
}

QString PipeDialog::Millimetres(double value) const {
  return QString::fromStdString(NumberToText(value, separator_)) + " mm";
}

void PipeDialog::StandardChosen() {
  const PipeTable* table = ChosenTable();
  const bool own = table == nullptr;
  for (QWidget* control : {static_cast<QWidget*>(size_), static_cast<QWidget*>(wall_)}) {
    layout_->setRowVisible(control, !own);
  }
  for (QWidget* control : {static_cast<QWidget*>(ownOutside_), static_cast<QWidget*>(ownWall_),
                           static_cast<QWidget*>(ownFault_)}) {
    layout_->setRowVisible(control, own);
  }
  if (own) {
    ShowDimensions();
    return;
  }
  const QSignalBlocker quiet(size_);
  size_->clear();
  int nearest = 0;
  for (std::size_t i = 0; i < table->sizes.size(); ++i) {
    const PipeSize& size = table->sizes[i];
    size_->addItem(QString::fromStdString(SizeCaption(size, separator_)));
    if (std::abs(size.outside - lastOutside_) <
        std::abs(table->sizes[static_cast<std::size_t>(nearest)].outside - lastOutside_)) {
      nearest = static_cast<int>(i);
    }
  }
  size_->setCurrentIndex(nearest);
  SizeChosen();
}

void PipeDialog::SizeChosen() {
  const PipeTable* table = ChosenTable();
  if (table == nullptr || size_->currentIndex() < 0) return;
  const PipeSize& size = table->sizes[static_cast<std::size_t>(size_->currentIndex())];
  lastOutside_ = size.outside;
  const QSignalBlocker quiet(wall_);
  wall_->clear();
  for (const PipeWall& wall : size.walls) {
    wall_->addItem(QString::fromStdString(WallCaption(*table, size, wall, separator_)));
  }
  wall_->setCurrentIndex(static_cast<int>(DefaultWallIndex(size)));
  ShowDimensions();
}

PipeChoice PipeDialog::Choice() const {
  const PipeTable* table = ChosenTable();
  if (table == nullptr) {
    const auto number = [this](const QLineEdit* box) {
      return NumberOrNone(box->text().toStdString(), separator_).value_or(0.0);
    };
    return {nullptr, nullptr, number(ownOutside_), number(ownWall_), nullptr};
  }
  if (size_->currentIndex() < 0 || wall_->currentIndex() < 0) return {};
  const PipeSize& size = table->sizes[static_cast<std::size_t>(size_->currentIndex())];
  const PipeWall& wall = size.walls[static_cast<std::size_t>(wall_->currentIndex())];
  return {table, &size, size.outside, wall.millimetres, wall.series};
}

void PipeDialog::ShowDimensions() {
  const PipeChoice pipe = Choice();
  const bool bore = pipe.HasBore();
  const QString none = "–";
  outside_->setText(pipe.outside > 0.0 ? Millimetres(pipe.outside) : none);
  wallShown_->setText(pipe.wall > 0.0 ? Millimetres(pipe.wall) : none);
  inner_->setText(bore ? Millimetres(pipe.Inner()) : none);
  // A screen reader reads caption and value as one.
  for (QLabel* value : {outside_, wallShown_, inner_}) {
    value->setAccessibleName(value->property("caption").toString() + " " + value->text());
  }
  take_->setEnabled(bore);
  const QString fault = bore ? QString() : OwnDimensionsFault();
  ownFault_->setText(fault);
  for (QWidget* described : {static_cast<QWidget*>(ownOutside_), static_cast<QWidget*>(ownWall_),
                             static_cast<QWidget*>(take_)}) {
    described->setAccessibleDescription(fault);
  }
}

QString PipeDialog::OwnDimensionsFault() const {
  if (ChosenTable() != nullptr) return {};
  const struct {
    const QLineEdit* box;
    const char* definite;
    const char* indefinite;
  } dimensions[]{
      {ownOutside_, "den Außendurchmesser", "einen Außendurchmesser"},
      {ownWall_, "die Wanddicke", "eine Wanddicke"},
  };
  for (const auto& dimension : dimensions) {
    const QString text = dimension.box->text().trimmed();
    if (text.isEmpty()) return QStringLiteral("Bitte %1 eingeben!").arg(dimension.definite);
    const std::optional<double> number =
        NumberOrNone(dimension.box->text().toStdString(), separator_);
    if (!number) return QStringLiteral("Bitte %1 als Zahl eingeben!").arg(dimension.definite);
    if (*number <= 0.0) {
      return QStringLiteral("Bitte %1 über 0 mm eingeben!").arg(dimension.indefinite);
    }
  }
  const PipeChoice pipe = Choice();
  if (pipe.HasBore()) return {};
  return QStringLiteral("Die Wanddicke muss unter dem halben Außendurchmesser (%1) liegen!")
      .arg(Millimetres(pipe.outside / 2));
}

}  // namespace rivantix
