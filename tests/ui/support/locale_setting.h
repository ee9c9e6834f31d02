#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <ostream>
#include <string>

namespace rivantix::test {

// A regional setting a window test runs in, with the decimal separator it writes numbers with.
struct Setting {
  QLocale locale;
  QString separator;
};

inline void PrintTo(const Setting& setting, std::ostream* out) {
  *out << setting.locale.name().toStdString();
}

inline std::string SettingName(const ::testing::TestParamInfo<Setting>& setting) {
  return setting.param.separator == "," ? "German" : "English";
}

// German (decimal comma) and English (decimal point): INSTANTIATE_TEST_SUITE_P(Locales, Suite,
// kBothSettings, SettingName).
inline const auto kBothSettings =
    ::testing::Values(Setting{QLocale(QLocale::German, QLocale::Germany), ","},
                      Setting{QLocale(QLocale::English, QLocale::UnitedStates), "."});

}  // namespace rivantix::test
