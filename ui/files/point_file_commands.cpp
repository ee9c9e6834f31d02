#include "ui/files/point_file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <utility>

#include "core/point/point_file.h"
#include "core/version.h"
#include "ui/files/documents_folder.h"
#include "ui/files/offered_file_name.h"
#include "ui/files/whole_file.h"
#include "ui/form/form_design.h"

namespace rivantix {
namespace {

constexpr int kRecentFiles = 8;
constexpr const char* kRecentKey = "recentFiles";
constexpr const char* kFilter = "Rivantix-Messstelle (*.rivantix);;Alle Dateien (*)";
constexpr const char* kUntitled = "Unbenannt";

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The file's content, or why it cannot be read. More than the largest file is not read.
std::optional<QByteArray> Content(const QString& path, QString& fault) {
  const QFileInfo info(path);
  if (!info.exists()) {
    fault = "Die Datei gibt es nicht.";
    return std::nullopt;
  }
  if (info.isDir()) {
    fault = "Das ist ein Ordner, keine Datei.";
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    fault = WriteFailure(file) + ".";
    return std::nullopt;
  }
  QByteArray content = file.read(static_cast<qint64>(kLargestPointFile) + 1);
  if (file.error() != QFileDevice::NoError) {
    fault = WriteFailure(file) + ".";
    return std::nullopt;
  }
  return content;
}

void Warn(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, design::kNoticeTitle, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

PointFileCommands::PointFileCommands(PointWindow window, QMenu& recentMenu, QString settingsName)
    : window_(std::move(window)), recentMenu_(recentMenu), settingsName_(std::move(settingsName)) {
  QWidget* parent = window_.widget;
  askOpenPath = [parent](const QString& folder) {
    return QFileDialog::getOpenFileName(parent, "Messstelle öffnen", folder, kFilter);
  };
  askSavePath = [parent](const QString& suggested) {
    QFileDialog dialog(parent, "Messstelle speichern unter", suggested, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("rivantix");
    dialog.selectFile(suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  recentMenu_.setToolTipsVisible(true);
  FillRecentMenu();
}

void PointFileCommands::New() {
  if (!MayLeave()) return;
  window_.startState();
  path_.clear();
  // Once files are in use, the new point is one too: leaving it asks as leaving a file does.
  if (saved_) saved_ = window_.current();
  window_.showFileName({});
}

void PointFileCommands::Open() {
  if (!MayLeave()) return;
  QString folder = QFileInfo(path_.isEmpty() ? RecentFiles().value(0) : path_).path();
  if (path_.isEmpty() && RecentFiles().isEmpty()) {
    folder = DocumentsFolder();
  }
  const QString path = askOpenPath(folder);
  if (!path.isEmpty()) OpenFile(path);
}

bool PointFileCommands::OpenFile(const QString& path) {
  QString fault;
  const std::optional<QByteArray> content = Content(path, fault);
  PointFileReading reading;
  if (content) {
    reading = ReadPointFile(std::string_view(content->constData(), content->size()));
    fault = Text(reading.fault);
  }
  if (!reading.point) {
    Warn(window_.widget, "Die Datei " + Shown(path) + " kann nicht geöffnet werden:\n" + fault);
    return false;
  }
  // Texts saved with the other decimal separator are numbers here too.
  const MeasuringPoint point = WithSeparator(*reading.point, window_.decimalSeparator);
  window_.put(point);
  window_.calculate();
  path_ = QFileInfo(path).absoluteFilePath();
  saved_ = window_.current();
  if (point.results && saved_->results) {
    const std::vector<ResultChange> changes = ChangedResults(*point.results, *saved_->results);
    if (!changes.empty()) {
      QString text = "Neu berechnet weichen Ergebnisse von den in " + QFileInfo(path).fileName() +
                     " gespeicherten ab";
      if (!point.programVersion.empty() && point.programVersion != RIVANTIX_VERSION) {
        text += " (gespeichert von Rivantix " + Text(point.programVersion) + ")";
      }
      text += ":";
      for (const ResultChange& change : changes) {
        const auto shown = [](const std::string& value) {
          return value.empty() ? QString("(leer)") : Text(value);
        };
        text += "\n" + Text(change.name) + ": " + shown(change.before) + " → " + shown(change.now);
      }
      window_.noteInRecord(text.toStdString());
      QMessageBox box(QMessageBox::Information, design::kNoticeTitle, text, QMessageBox::Ok,
                      window_.widget);
      box.setTextFormat(Qt::PlainText);
      box.exec();
    }
  }
  Remember(path_);
  window_.showFileName(QFileInfo(path_).fileName());
  return true;
}

bool PointFileCommands::Save() {
  return path_.isEmpty() ? SaveAs() : WriteTo(path_);
}

bool PointFileCommands::SaveAs() {
  QString path = askSavePath(SuggestedPath());
  if (path.isEmpty()) return false;
  if (!path.endsWith(kPointFileSuffix, Qt::CaseInsensitive)) path += kPointFileSuffix;
  return WriteTo(path);
}

bool PointFileCommands::WriteTo(const QString& path) {
  MeasuringPoint point = window_.current();
  point.programVersion = RIVANTIX_VERSION;
  const std::string text = WritePointFile(point);
  QString reason = WriteWholeFile(path, [&text](QIODevice& device) {
    device.write(text.data(), static_cast<qint64>(text.size()));
    return QString();
  });
  if (!reason.isEmpty()) {
    // QSaveFile words a file it may not replace in its own way.
    const QFileInfo file(path);
    if (!file.dir().exists()) reason = "Den Ordner gibt es nicht (mehr)";
    if (file.exists() && !file.isWritable()) reason = "Keine Berechtigung";
    Warn(window_.widget, "Die Datei " + Shown(path) + " konnte nicht gespeichert werden: " +
                             reason + ".\nEine Datei, die dort schon lag, bleibt, wie sie war.");
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  saved_ = point;
  Remember(path_);
  window_.showFileName(QFileInfo(path_).fileName());
  return true;
}

bool PointFileCommands::HasUnsavedChanges() const {
  return saved_ && !window_.current().SameInputsAs(*saved_);
}

bool PointFileCommands::MayLeave() {
  if (!HasUnsavedChanges()) return true;
  QMessageBox box(QMessageBox::Question, design::kNoticeTitle,
                  "Änderungen an " + ShownName() + " speichern?",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_.widget);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Save);
  const int answer = box.exec();
  if (answer == QMessageBox::Discard) return true;
  if (answer == QMessageBox::Save) return Save();
  return false;
}

QString PointFileCommands::ShownName() const {
  return path_.isEmpty() ? QString(kUntitled) : QFileInfo(path_).fileName();
}

QString PointFileCommands::SuggestedPath() const {
  if (!path_.isEmpty()) return path_;
  const QString name = OfferedFileName(Text(window_.current().measuringPoint));
  return QDir(DocumentsFolder())
      .filePath((name.isEmpty() ? QString("Messstelle") : name) + kPointFileSuffix);
}

QStringList PointFileCommands::RecentFiles() const {
  const QSettings settings(settingsName_, QString());
  return settings.value(kRecentKey).toStringList().mid(0, kRecentFiles);
}

void PointFileCommands::Remember(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(path);
  files.prepend(path);
  QSettings settings(settingsName_, QString());
  settings.setValue(kRecentKey, files.mid(0, kRecentFiles));
  settings.sync();
  FillRecentMenu();
}

void PointFileCommands::Forget(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(path);
  QSettings settings(settingsName_, QString());
  settings.setValue(kRecentKey, files);
  settings.sync();
  FillRecentMenu();
}

void PointFileCommands::FillRecentMenu() {
  recentMenu_.clear();
  const QStringList files = RecentFiles();
  if (files.isEmpty()) {
    recentMenu_.addAction("(keine)")->setEnabled(false);
    return;
  }
  QStringList names;
  for (const QString& path : files) names << QFileInfo(path).fileName();
  int number = 0;
  for (const QString& path : files) {
    const QFileInfo file(path);
    QString text = file.fileName();
    // Where two entries share a name, each says its folder.
    if (names.count(text) > 1) text += " (" + Shown(file.path()) + ")";
    ++number;
    QAction* action =
        recentMenu_.addAction(QStringLiteral("&%1 %2").arg(number).arg(text.replace('&', "&&")));
    action->setToolTip(Shown(path));
    action->setStatusTip(Shown(path));
    action->setData(path);
    QObject::connect(action, &QAction::triggered, &recentMenu_, [this, path] {
      if (!MayLeave() || OpenFile(path)) return;
      // A file that is gone leaves the list once the user has been told.
      if (!QFileInfo::exists(path)) Forget(path);
    });
  }
}

}  // namespace rivantix
