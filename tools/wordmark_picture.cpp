// Draws the wordmark's stored pictures, at device pixel ratios 1 and 2, with the window's font
// (Liberation Sans) as it is installed here:
//   QT_QPA_PLATFORM=offscreen wordmark_picture DIRECTORY
// writes DIRECTORY/wordmark.png and DIRECTORY/wordmark@2x.png. Run it after a change of
// Wordmark::Draw and copy both into ui/.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ui/widgets/wordmark.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  QFont font;
  font.setFamily("Liberation Sans");
  for (const int ratio : {1, 2}) {
    QImage picture(rivantix::Wordmark::kSize * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.setFont(font);
    rivantix::Wordmark::Draw(painter, rivantix::Wordmark::kSize);
    painter.end();
    const QString path =
        QString::fromLocal8Bit(argv[1]) + (ratio == 1 ? "/wordmark.png" : "/wordmark@2x.png");
    if (!picture.save(path, "png")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
