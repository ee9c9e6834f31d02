#pragma once

#include <QtPlugin>
#include <functional>

class QIODevice;
class QString;
class QWidget;

namespace rivantix {

// Printing and writing the calculation record, as the record's module hands them to the program.
// Printing needs Qt PrintSupport, which linked into the program cost every start time and memory;
// the program reaches it only through this interface, so that it loads the module, and with it Qt
// PrintSupport, when a record is first printed or saved.
class RecordOutput {
 public:
  virtual ~RecordOutput() = default;
  // Writes the record's pages, made from `html`, as an A4 PDF to `device`, which the caller
  // opened for writing and closes or commits: whether every byte got there, the device tells.
  // False when the PDF could not be begun.
  virtual bool WritePdf(QIODevice& device, const QString& html) = 0;
  // Asks for a printer in the print dialog above `parent`; when the user prints, prints the page
  // that `page` makes then. Printing into a file the dialog names goes to `toFile` with the path,
  // so that the program writes that file whole, as it writes every file. False when the printer
  // could not start (a cancelled dialog is no failure).
  virtual bool Print(QWidget& parent, const std::function<QString()>& page,
                     const std::function<void(const QString& path)>& toFile) = 0;
};

}  // namespace rivantix

// The interface id names the version of the class above: the program refuses a module built with
// another one. Count the version up with every change to it.
#define RIVANTIX_RECORD_OUTPUT_IID "example.vestrano.Rivantix.RecordOutput/3"
Q_DECLARE_INTERFACE(rivantix::RecordOutput, RIVANTIX_RECORD_OUTPUT_IID)
