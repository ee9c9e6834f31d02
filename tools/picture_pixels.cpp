// Writes PNG pictures as C++ arrays of their pixels, for the pictures that the program shows at
// start (see ui/widgets/pixel_picture.h):
//   picture_pixels OUTPUT.cpp LIST PICTURE.png [PICTURE.png ...]
// defines `extern const rivantix::PixelPicture* const LIST[]`: the pictures in the order given,
// then a null pointer. The pixels are those that Qt's PNG reader gives, in the format it gives.
#include <QFile>
#include <QImageReader>
#include <QTextStream>
#include <cstdint>
#include <cstdio>

namespace {

const char* FormatName(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
      return "QImage::Format_RGB32";
    case QImage::Format_ARGB32:
      return "QImage::Format_ARGB32";
    case QImage::Format_ARGB32_Premultiplied:
      return "QImage::Format_ARGB32_Premultiplied";
    default:
      return nullptr;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp LIST PICTURE.png [PICTURE.png ...]\n", argv[0]);
    return 2;
  }
  QString source;
  QTextStream out(&source);
  out << "// Written by tools/picture_pixels from the pictures named below; do not edit.\n"
         "#include \"ui/widgets/pixel_picture.h\"\n\n"
         "namespace rivantix {\n"
         "namespace {\n";
  const int pictures = argc - 3;
  for (int i = 0; i < pictures; ++i) {
    const QString path = QString::fromLocal8Bit(argv[3 + i]);
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    const char* format = FormatName(picture.format());
    if (picture.isNull() || format == nullptr) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(path),
                   picture.isNull() ? qPrintable(reader.errorString()) : "unexpected pixel format");
      return 1;
    }
    out << "\n// " << path.section('/', -2) << "\nconst std::uint32_t kPixels" << i << "[] = {";
    for (int y = 0; y < picture.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        out << ((y * picture.width() + x) % 8 == 0 ? "\n   " : "") << " 0x"
            << QString::number(row[x], 16).rightJustified(8, '0') << "u,";
      }
    }
    out << "\n};\nconst PixelPicture kPicture" << i << "{" << picture.width() << ", "
        << picture.height() << ", " << format << ", kPixels" << i << "};\n";
  }
  out << "\n}  // namespace\n\nextern const PixelPicture* const " << argv[2] << "[] = {";
  for (int i = 0; i < pictures; ++i) out << "&kPicture" << i << ", ";
  out << "nullptr};\n\n}  // namespace rivantix\n";
  out.flush();

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source.toUtf8()) < 0 ||
      !file.flush()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
