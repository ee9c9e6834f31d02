// Speed of the calculation core: a whole run with both conditions derived, and the number text
// and rounding routines that every result passes through.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/calculation.h"
#include "core/memory_form.h"
#include "core/number_text.h"

namespace rivantix {
namespace {

// A run led by the operating point velocity, with the diameter and the four pressure and
// temperature values: the profile factor is calculated, the operating quantities derived, the
// point velocity converted and the standard quantities derived from it.
void BM_CalculationRun(benchmark::State& state) {
  MemoryForm form(',');
  form.SetText(Field::txtvbp, "5");
  form.SetText(Field::txtDurchmesser, "100");
  form.SetText(Field::txtBetriebsdruck, "3,5");
  form.SetText(Field::txtBetriebstemperatur, "20");
  form.SetText(Field::txtNormdruck, "1,013");
  form.SetText(Field::txtNormtemperatur, "0");
  Calculation calculation(form, ',');
  calculation.cmdBerechnen_Click();
  if (form.Text(Field::txtVn).empty() || !form.messages.empty()) {
    state.SkipWithError("the run did not derive both conditions");
    return;
  }
  for (auto _ : state) {
    // The run rewrites txtvbp with the same number, so every pass does the same work.
    calculation.cmdBerechnen_Click();
    form.writes.clear();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalculationRun);

constexpr std::array<double, 8> kValues{5,       4.245,  28.274334, 0.849,
                                        1.0 / 3, 1.5e20, 0.00001,   1666.66666666667};

void BM_NumberToText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = NumberToText(kValues[i++ % kValues.size()], ',');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
  const std::array<std::string, 8> texts{"5",       "4,245",   "28,274334", " 0,849 ",
                                         "-2,5E+2", "1,5E+20", "1E-05",     "1666,66666666667"};
  std::size_t i = 0;
  for (auto _ : state) {
    double value = TextToNumber(texts[i++ % texts.size()], ',');
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_TextToNumber);

void BM_RoundDigits(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const double value = kValues[i % kValues.size()];
    const int digits = static_cast<int>(1 + i % 15);
    ++i;
    double result = 0;
    RoundDigits(value, result, digits);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_RoundDigits);

}  // namespace
}  // namespace rivantix
