#include "calculation.h"
#include "check_positive.h"
#include "checked.h"
#include "number_text.h"

namespace rivantix {

void Calculation::NormConvert(const double& value, double& result, const int& direction,
                              std::int16_t& ok) {
  ok = 0;
  const std::string tbText = form_.Text(Field::txtBetriebstemperatur);
  const std::string pbText = form_.Text(Field::txtBetriebsdruck);
  const std::string tnText = form_.Text(Field::txtNormtemperatur);
  const std::string pnText = form_.Text(Field::txtNormdruck);
  if (tbText.empty() || pbText.empty() || tnText.empty() || pnText.empty()) return;

  state_.tb = TextToNumber(tbText, separator_);
  state_.pb = TextToNumber(pbText, separator_);
  state_.tn = TextToNumber(tnText, separator_);
  state_.pn = TextToNumber(pnText, separator_);

  CheckPositive(form_, separator_, pbText, state_.PosOk);
  if (state_.PosOk.Value() == 0) return;
  CheckPositive(form_, separator_, pnText, state_.PosOk);
  if (state_.PosOk.Value() == 0) return;

  const Checked numerator = Checked(state_.pb.Value()) * (Checked(state_.tn) + 273.15);
  const Checked denominator = Checked(state_.pn.Value()) * (Checked(state_.tb.Value()) + 273.15);
  const Checked factor = numerator / denominator;
  result = (direction == 1 ? Checked(value) * factor : Checked(value) / factor).value();
  ok = 1;
}

}  // namespace rivantix
