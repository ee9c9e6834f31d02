#include "tests/ui/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace rivantix::test {

QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

std::vector<PdfPage> PdfPages(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-bbox", path, "-"});
  EXPECT_TRUE(process.waitForFinished(30000));
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression element(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfPage> pages;
  for (const QRegularExpressionMatch& match : element.globalMatch(html)) {
    const auto number = [&match](int group) { return match.captured(group).toDouble(); };
    if (match.hasCaptured(1) && !match.captured(1).isEmpty()) {
      pages.push_back({QSizeF(number(1), number(2)), {}});
    } else if (!pages.empty()) {
      pages.back().words.push_back({match.captured(7), QRectF(QPointF(number(3), number(4)),
                                                              QPointF(number(5), number(6)))});
    }
  }
  return pages;
}

QString LineAt(const PdfPage& page, double y) {
  std::vector<Word> line;
  for (const Word& word : page.words) {
    if (std::abs(word.box.top() - y) < 1) line.push_back(word);
  }
  std::sort(line.begin(), line.end(),
            [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
  QStringList texts;
  for (const Word& word : line) texts << word.text;
  return texts.join(' ');
}

QStringList Lines(const PdfPage& page) {
  std::vector<double> tops;
  for (const Word& word : page.words) {
    if (std::none_of(tops.begin(), tops.end(),
                     [&word](double top) { return std::abs(word.box.top() - top) < 1; })) {
      tops.push_back(word.box.top());
    }
  }
  std::sort(tops.begin(), tops.end());
  QStringList lines;
  for (double top : tops) lines << LineAt(page, top);
  return lines;
}

bool HasLine(const PdfPage& page, const QString& text) {
  return std::any_of(page.words.begin(), page.words.end(),
                     [&](const Word& word) { return LineAt(page, word.box.top()) == text; });
}

}  // namespace rivantix::test
