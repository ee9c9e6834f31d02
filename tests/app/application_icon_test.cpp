// The window icon: the icon theme's icon of the application id where one is installed, else the
// pictures built into the program.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "app/application_identity.h"

namespace {

class ApplicationIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(themes_.isValid());
    QIcon::setThemeSearchPaths({themes_.path()});
    QIcon::setThemeName("hicolor");
  }

  // A hicolor theme in the temporary folder with the application's icon at 48 x 48.
  void InstallThemeIcon() {
    const QDir theme(themes_.filePath("hicolor"));
    ASSERT_TRUE(theme.mkpath("48x48/apps"));
    QFile index(theme.filePath("index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    ASSERT_TRUE(
        QFile::copy(RIVANTIX_TEST_ICON_DIR "/48x48/rivantix.png",
                    theme.filePath(QString("48x48/apps/%1.png").arg(rivantix::kApplicationId))));
  }

  QTemporaryDir themes_;
};

TEST_F(ApplicationIconTest, WithoutAThemeIconTheBuiltInPicturesServeTheSmallSizes) {
  const QIcon icon = rivantix::ApplicationIcon();
  EXPECT_TRUE(icon.name().isEmpty());
  const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}};
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(),
            [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// Built into the program as pixels, they are the packaged icon's PNG files, pixel for pixel.
TEST_F(ApplicationIconTest, TheBuiltInPicturesAreThePackagedPngFiles) {
  const QIcon icon = rivantix::ApplicationIcon();
  for (const int size : {16, 22, 24, 32, 48}) {
    const QImage png(QString(RIVANTIX_TEST_ICON_DIR "/%1x%1/rivantix.png").arg(size));
    ASSERT_FALSE(png.isNull()) << size;
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage(), QPixmap::fromImage(png).toImage()) << size;
  }
}

TEST_F(ApplicationIconTest, TheInstalledThemeIconComesFirst) {
  InstallThemeIcon();
  const QIcon icon = rivantix::ApplicationIcon();
  EXPECT_EQ(icon.name(), rivantix::kApplicationId);
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
