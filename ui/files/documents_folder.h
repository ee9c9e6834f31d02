#pragma once

#include <QString>

namespace rivantix {

// Where a file dialog starts when there is no file of the user's to start from: the documents
// folder, or home where the desktop names none or it does not exist (a fresh account), never the
// program's current folder.
QString DocumentsFolder();

}  // namespace rivantix
