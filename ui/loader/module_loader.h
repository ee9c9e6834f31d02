#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace rivantix {

// The program's modules: parts that link Qt libraries which the calculator's start does not need
// (Qt Charts for the profile factor curves, Qt PrintSupport for printing the record). Each is a
// Qt plugin with an interface id of its own, loaded when it is first used.

// Where the program looks for the module file `fileName`, in this order: beside the program (a
// build tree, and the tests, which get the modules copied beside them), then in the program's
// library folder, where `cmake --install` and the package put them.
QStringList ModulePaths(const QString& fileName);

// The plugin's object in the module file at `path` if it offers the interface `iid`. Else null,
// and `errors` gets one line that names the file and says why: the file cannot be loaded, holds no
// plugin, or a plugin of another interface (a module of another version of the program, or not
// one of its modules at all). Of a plugin of another interface the program asks nothing beyond
// what every Qt plugin answers.
QObject* LoadModuleObject(const QString& path, const char* iid, QStringList& errors);

// The same as the interface `Interface`, declared with Q_DECLARE_INTERFACE.
template <class Interface>
Interface* LoadModule(const QString& path, QStringList& errors) {
  return qobject_cast<Interface*>(
      LoadModuleObject(path, qobject_interface_iid<Interface*>(), errors));
}

// One line of a notice about the module at `path`: the reason, after the path unless the reason
// names the file already (Qt's own texts mostly do).
QString ModuleErrorLine(const QString& path, const QString& reason);

}  // namespace rivantix
