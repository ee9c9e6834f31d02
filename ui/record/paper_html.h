#pragma once

#include <QString>
#include <string>

namespace rivantix {

// The pieces of HTML the papers of a run (the record and the data sheet) are made of.

// A text of the program or the user as HTML shows it.
QString Html(const QString& text);
QString Html(const std::string& text);
// A row "label: value" of a two-column table.
QString LabelRow(const QString& label, const QString& value);
QString Heading(const QString& text);
// The page's start: its title, which heads any page after the first, the style and the heading.
QString PageBegin(const QString& title, const QString& heading);
// Lines to sign: who calculated and who checked, and when.
QString Signatures();

}  // namespace rivantix
