#include "ui/window/menu_bar.h"

#include <QActionGroup>
#include <QKeySequence>

#include "ui/widgets/palette_colours.h"

namespace rivantix {
namespace {

QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                    const std::function<void()>& command) {
  QAction* action = menu->addAction(text);
  action->setShortcut(shortcut);
  QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
  return action;
}

}  // namespace

MenuBar::MenuBar(const MenuCommands& commands, QWidget* parent) : QMenuBar(parent) {
  setObjectName("menuBar");
  // The titles are drawn in the button text colour on the window's colour, which the window
  // fixes; the text takes the window's text colour, so that a dark theme leaves it readable.
  QPalette colours = palette();
  SetInAllGroups(colours, QPalette::ButtonText, colours.color(QPalette::WindowText));
  SetInAllGroups(colours, QPalette::Button, colours.color(QPalette::Window));
  setPalette(colours);

  QMenu* file = addMenu("&Datei");
  file->setObjectName("mnuDatei");
  AddCommand(file, "&Neu", QKeySequence("Ctrl+N"), commands.newPoint);
  AddCommand(file, "Ö&ffnen…", QKeySequence("Ctrl+O"), commands.openPoint);
  AddCommand(file, "&Speichern", QKeySequence("Ctrl+S"), commands.savePoint);
  AddCommand(file, "Speichern &unter…", QKeySequence("Ctrl+Shift+S"), commands.savePointAs);
  recentFiles_ = file->addMenu("&Zuletzt geöffnet");
  recentFiles_->setObjectName("mnuZuletztGeoeffnet");
  file->addSeparator();
  printRecord_ =
      AddCommand(file, "Protokoll &drucken…", QKeySequence("Ctrl+P"), commands.printRecord);
  saveRecordPdf_ = AddCommand(file, "Protokoll als &PDF speichern…", QKeySequence("Ctrl+Shift+P"),
                              commands.saveRecordPdf);
  file->addSeparator();
  AddCommand(file, "B&eenden", QKeySequence("Ctrl+Q"), commands.exit);

  QMenu* edit = addMenu("B&earbeiten");
  edit->setObjectName("mnuBearbeiten");
  copyValues_ =
      AddCommand(edit, "&Alle Werte kopieren", QKeySequence("Ctrl+Shift+C"), commands.copyValues);

  QMenu* gas = addMenu("&Gas");
  gas->setObjectName("mnuGas");
  gases_ = new QActionGroup(this);
  gases_->setExclusive(true);
  for (const GasData& entry : GasTable()) {
    QAction* action = gas->addAction(entry.name);
    action->setCheckable(true);
    action->setChecked(entry.gas == Gas::Luft);
    action->setData(static_cast<int>(entry.gas));
    gases_->addAction(action);
    connect(action, &QAction::triggered, this,
            [choose = commands.chooseGas, chosen = entry.gas] { choose(chosen); });
  }
  gas->addSeparator();
  gasState_ = AddCommand(gas, "Gas&zustand…", QKeySequence("Ctrl+G"), commands.openGasState);
  gasState_->setObjectName("actionGaszustand");

  QMenu* view = addMenu("&Ansicht");
  view->setObjectName("mnuAnsicht");
  AddCommand(view, "Profilfaktor-Kurven…", QKeySequence(Qt::CTRL | Qt::Key_K), commands.showChart)
      ->setObjectName("actionProfilfaktorKurven");

  QMenu* help = addMenu("&Hilfe");
  help->setObjectName("mnuHilfe");
  AddCommand(help, "&Bedienung", QKeySequence(Qt::Key_F1), commands.showHelp);
  AddCommand(help, "Über &Rivantix", QKeySequence(), commands.showAbout);
}

Gas MenuBar::ChosenGas() const {
  return static_cast<Gas>(gases_->checkedAction()->data().toInt());
}

void MenuBar::ChooseGas(Gas gas) {
  for (QAction* action : gases_->actions()) {
    if (action->data().toInt() == static_cast<int>(gas)) action->setChecked(true);
  }
}

}  // namespace rivantix
