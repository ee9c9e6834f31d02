#pragma once

class QString;
class QWidget;

namespace rivantix {

// Writes what a widget shows as a picture: SVG when the path ends in ".svg" (any case), else
// PNG. False when the file cannot be written.
bool SaveWidgetImage(QWidget& widget, const QString& path);

}  // namespace rivantix
