// The gas state in the conversion: gauge pressure with the air pressure, moist gas, the real-gas
// factor, each alone and all together, against values worked out by hand from the formulas (the
// ideal-gas ratio, ISO 2533, IF97's saturation pressure, Z from the reference table); the
// messages for every state the program cannot describe; the line under the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/form/memory_form.h"
#include "core/form/messages.h"
#include "core/gas/gas_state_line.h"
#include "core/run/calculation.h"

namespace rivantix {
namespace {

struct Conditions {
  std::string pb, tb, pn, tn;
};

class GasStateTest : public ::testing::Test {
 protected:
  // 100 m3/h at operating conditions, in entry mode with a profile factor, so that the run only
  // derives and converts.
  double StandardFlow(Gas gas, const GasState& state, const Conditions& c) {
    form = MemoryForm();
    calc = std::make_unique<Calculation>(form, ',');
    calc->SetGasState(gas, state);
    form.Select(Option::optPfEingabe);
    form.SetText(Field::txtProfilfaktor, "0,8");
    form.SetText(Field::txtDurchmesser, "100");
    form.SetText(Field::txtVb, "100");
    form.SetText(Field::txtBetriebsdruck, c.pb);
    form.SetText(Field::txtBetriebstemperatur, c.tb);
    form.SetText(Field::txtNormdruck, c.pn);
    form.SetText(Field::txtNormtemperatur, c.tn);
    form.SetDigitsPosition(15);
    calc->cmdBerechnen_Click();
    const std::string vn = form.Text(Field::txtVn);
    if (vn.empty()) return -1;
    std::string point = vn;
    for (char& letter : point) {
      if (letter == ',') letter = '.';
    }
    return std::stod(point);
  }

  MemoryForm form;
  std::unique_ptr<Calculation> calc;
};

GasState Gauge(double altitude) {
  GasState state;
  state.gauge = true;
  state.airFrom = AirPressureFrom::Altitude;
  state.altitudeMetres = altitude;
  return state;
}
GasState Humid(double percent) {
  GasState state;
  state.humidityPercent = percent;
  return state;
}
GasState Real() {
  GasState state;
  state.realGas = true;
  return state;
}

// Worked out by hand: the air pressure at 500 m is 0.954608 bar (ISO 2533); water's saturation
// pressure at 20 °C 2339.21 Pa (IF97); methane's Z at 20 °C and 16 bar 0.97083, at 0 °C and
// 1.01325 bar 0.99761.
TEST_F(GasStateTest, EachCorrectionAloneAndAllTogether) {
  const Conditions methane16{"16", "20", "1,01325", "0"};
  const double ideal = StandardFlow(Gas::Methan, {}, methane16);
  EXPECT_NEAR(ideal, 1471.34553807118, 1e-9);
  EXPECT_TRUE(form.messages.empty());

  // 0.5 bar gauge at 500 m: 1.454608 bar absolute.
  EXPECT_NEAR(StandardFlow(Gas::Luft, Gauge(500), {"0,5", "20", "1,01325", "0"}), 133.764473081494,
              1e-9);
  // 50 % at 20 °C: the standard volume of the dry gas.
  EXPECT_NEAR(StandardFlow(Gas::Luft, Humid(50), {"1,01325", "20", "1,01325", "0"}),
              92.1019937751366, 1e-9);
  // Methane at 16 bar abs. and 20 °C: 2.8 % more standard volume with Z than without.
  const double real = StandardFlow(Gas::Methan, Real(), methane16);
  EXPECT_NEAR(real, 1511.93208103910, 2e-5 * real);
  EXPECT_NEAR(real / ideal, 1.0276, 5e-5);
  // All together: 15 bar gauge with 1013.25 hPa, 50 % at 20 °C, so that the dry methane is at
  // 16.00155 bar.
  GasState all = Real();
  all.gauge = true;
  all.humidityPercent = 50;
  EXPECT_NEAR(StandardFlow(Gas::Methan, all, {"15", "20", "1,01325", "0"}), 1512.07892046548,
              2e-5 * 1512);
  EXPECT_TRUE(form.messages.empty());
}

TEST_F(GasStateTest, AGaugePressureMayBeZeroOrBelowAndMeetsTheSensorLimitAbsolute) {
  GasState gauge;
  gauge.gauge = true;  // 1013.25 hPa
  EXPECT_NEAR(StandardFlow(Gas::Luft, gauge, {"0", "0", "1,01325", "0"}), 100, 1e-12);
  EXPECT_NEAR(StandardFlow(Gas::Luft, gauge, {"-0,01325", "0", "1", "0"}), 100, 1e-12);
  EXPECT_TRUE(form.messages.empty());

  // PW25 holds 11 bar: 10,5 bar gauge is 11.51 bar absolute.
  form = MemoryForm();
  Calculation run(form, ',');
  run.SetGasState(Gas::Luft, gauge);
  form.SetText(Field::txtvbp, "5");
  form.SetText(Field::txtDurchmesser, "100");
  form.SetText(Field::txtBetriebsdruck, "10,5");
  form.SetText(Field::txtBetriebstemperatur, "20");
  run.cmdBerechnen_Click();
  EXPECT_EQ(form.messages, std::vector<std::string>{messages::kM4Pressure});
  EXPECT_NEAR(run.State().pb.Value(), 11.51325, 1e-12);
  EXPECT_FALSE(form.Text(Field::txtVn).empty());
}

// Every state the program cannot describe gets its message, and nothing is converted.
TEST_F(GasStateTest, EveryBadInputGetsItsMessageAndNoConversion) {
  GasState co2 = Real();
  GasState humidAndGauge = Humid(100);
  humidAndGauge.gauge = true;
  GasState reading;
  reading.gauge = true;
  struct Case {
    Gas gas;
    GasState state;
    Conditions conditions;
    std::string message;
  };
  const auto airAt = [](double hectopascal) {
    GasState state;
    state.gauge = true;
    state.airHectopascal = hectopascal;
    return state;
  };
  const Case cases[] = {
      {Gas::Luft, Humid(-1), {"1", "20", "1", "0"}, messages::kHumidityRange},
      {Gas::Luft, Humid(100.5), {"1", "20", "1", "0"}, messages::kHumidityRange},
      {Gas::Luft, airAt(299.9), {"1", "20", "1", "0"}, messages::kAirPressureRange},
      {Gas::Luft, airAt(1100.1), {"1", "20", "1", "0"}, messages::kAirPressureRange},
      {Gas::Luft, Gauge(-501), {"1", "20", "1", "0"}, messages::kAltitudeRange},
      {Gas::Luft, Gauge(11001), {"1", "20", "1", "0"}, messages::kAltitudeRange},
      {Gas::Luft, reading, {"-1,02", "20", "1", "0"}, messages::kAbsolutePressureAboveZero},
      {Gas::Luft, reading, {"x", "20", "1", "0"}, messages::kOnlyPositive},
      // At 90 °C water's saturation pressure is 0.7018 bar.
      {Gas::Luft,
       Humid(100),
       {"0,7", "90", "1", "0"},
       "Bei 90 °C und 100 % relativer Feuchte erreicht der Partialdruck des Wasserdampfs (0,7018 "
       "bar) den absoluten Betriebsdruck (0,7 bar): So feucht kann das Gas nicht sein. Bitte "
       "Feuchte, Druck und Temperatur prüfen!"},
      {Gas::Luft,
       humidAndGauge,
       {"-0,40002", "90", "1", "0"},
       "Bei 90 °C und 100 % relativer Feuchte erreicht der Partialdruck des Wasserdampfs (0,7018 "
       "bar) den absoluten Betriebsdruck (0,6132 bar): So feucht kann das Gas nicht sein. Bitte "
       "Feuchte, Druck und Temperatur prüfen!"},
      {Gas::Kohlendioxid,
       co2,
       {"40", "0", "1,013", "0"},
       "Kohlendioxid ist im Betriebszustand (0 °C, 40 bar) nicht gasförmig, sein Dampfdruck ist "
       "dort 34,85 bar. Der Realgasfaktor Z gilt nur für das Gas: Bitte Druck und Temperatur "
       "prüfen!"},
      {Gas::Methan,
       Real(),
       {"3", "250", "1,013", "0"},
       "Den Realgasfaktor Z für Methan berechnet Rivantix von -20 bis 200 °C und bis 40 bar; der "
       "Betriebszustand (250 °C, 3 bar) liegt außerhalb. Bitte Druck und Temperatur prüfen oder "
       "den Realgasfaktor ausschalten!"},
      {Gas::Stickstoff,
       Real(),
       {"41", "20", "1,013", "0"},
       "Den Realgasfaktor Z für Stickstoff berechnet Rivantix von -20 bis 200 °C und bis 40 bar; "
       "der Betriebszustand (20 °C, 41 bar) liegt außerhalb. Bitte Druck und Temperatur prüfen "
       "oder den Realgasfaktor ausschalten!"},
      // The phase from the equation of state: at 0 °C its vapour pressure is 34.851407 bar, a
      // pressure as close is shown with the digits that tell the two apart.
      {Gas::Kohlendioxid,
       co2,
       {"34,8515", "0", "1,013", "0"},
       "Kohlendioxid ist im Betriebszustand (0 °C, 34,852 bar) nicht gasförmig, sein Dampfdruck "
       "ist dort 34,851 bar. Der Realgasfaktor Z gilt nur für das Gas: Bitte Druck und Temperatur "
       "prüfen!"},
      // Without Z the program knows the liquid all the same, with a correction or none.
      {Gas::Kohlendioxid,
       {},
       {"40", "0", "1,013", "0"},
       "Kohlendioxid ist im Betriebszustand (0 °C, 40 bar) nicht gasförmig, sein Dampfdruck ist "
       "dort 34,85 bar. Normvolumen und Dichten gelten nur für das Gas: Bitte Druck und "
       "Temperatur prüfen!"},
      {Gas::Kohlendioxid,
       Humid(50),
       {"40", "0", "1,013", "0"},
       "Kohlendioxid ist im Betriebszustand (0 °C, 40 bar) nicht gasförmig, sein Dampfdruck ist "
       "dort 34,85 bar. Normvolumen und Dichten gelten nur für das Gas: Bitte Druck und "
       "Temperatur prüfen!"},
      {Gas::Kohlendioxid,
       {},
       {"1", "20", "36", "0"},
       "Kohlendioxid ist im Normzustand (0 °C, 36 bar) nicht gasförmig, sein Dampfdruck ist dort "
       "34,85 bar. Normvolumen und Dichten gelten nur für das Gas: Bitte Druck und Temperatur "
       "prüfen!"},
      {Gas::Luft,
       Real(),
       {"3", "20", "1,013", "-30"},
       "Den Realgasfaktor Z für Luft berechnet Rivantix von -20 bis 200 °C und bis 40 bar; der "
       "Normzustand (-30 °C, 1,013 bar) liegt außerhalb. Bitte Druck und Temperatur prüfen oder "
       "den Realgasfaktor ausschalten!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandardFlow(c.gas, c.state, c.conditions), -1) << c.message;
    EXPECT_EQ(form.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(form.Text(Field::txtvbm).empty()) << "the own condition is still derived";
  }
}

// Between the auxiliary vapour-pressure equation (34.850284 bar at 0 °C) and the equation of
// state's own vapour pressure (34.851407 bar) carbon dioxide is a gas, with Z and without.
TEST_F(GasStateTest, CarbonDioxideJustBelowItsVapourPressureIsAGas) {
  for (const GasState& state : {GasState{}, Real()}) {
    EXPECT_GT(StandardFlow(Gas::Kohlendioxid, state, {"34,851059", "0", "1,01325", "0"}), 0);
    EXPECT_TRUE(form.messages.empty()) << form.messages.front();
  }
}

// The range of Z as typed, for every gas: each edge is in, as the operating and as the standard
// state, 40 bar also as a gauge pressure with the air pressure; just outside each edge is not.
TEST_F(GasStateTest, TheRealGasRangesEdgesAreInAndJustOutsideIsOut) {
  const auto gaugeAt = [](double hectopascal) {
    GasState state = Real();
    state.gauge = true;
    state.airHectopascal = hectopascal;
    return state;
  };
  struct Case {
    GasState state;
    Conditions conditions;
    const char* outside;  // the condition refused, or nullptr where the edge is in
  };
  const Case cases[] = {
      {Real(), {"1", "-20", "1,01325", "0"}, nullptr},
      {Real(), {"1", "200", "1,01325", "0"}, nullptr},
      {Real(), {"40", "20", "1,01325", "0"}, nullptr},
      {Real(), {"1", "20", "1,01325", "-20"}, nullptr},
      {Real(), {"1", "20", "1,01325", "200"}, nullptr},
      {Real(), {"1", "20", "40", "20"}, nullptr},
      {gaugeAt(1013.25), {"38,98675", "20", "1,01325", "0"}, nullptr},
      {gaugeAt(300), {"39,7", "20", "1,01325", "0"}, nullptr},
      {gaugeAt(1100), {"38,9", "20", "1,01325", "0"}, nullptr},
      {gaugeAt(987.65), {"39,01235", "20", "1,01325", "0"}, nullptr},
      {Real(), {"1", "-20,000000000001", "1,01325", "0"}, "Betriebszustand"},
      {Real(), {"1", "200,00000000001", "1,01325", "0"}, "Betriebszustand"},
      {Real(), {"40,0000000000001", "20", "1,01325", "0"}, "Betriebszustand"},
      {Real(), {"1", "20", "1,01325", "-20,000000000001"}, "Normzustand"},
      {Real(), {"1", "20", "1,01325", "200,00000000001"}, "Normzustand"},
      {Real(), {"1", "20", "40,0000000000001", "20"}, "Normzustand"},
      {gaugeAt(1013.25), {"38,9867500000001", "20", "1,01325", "0"}, "Betriebszustand"},
  };
  for (const GasData& gas : GasTable()) {
    for (const Case& c : cases) {
      const std::string where = std::string(gas.name) + " " + c.conditions.pb + " bar " +
                                c.conditions.tb + " °C, " + c.conditions.pn + " bar " +
                                c.conditions.tn + " °C";
      const double flow = StandardFlow(gas.gas, c.state, c.conditions);
      if (c.outside == nullptr) {
        EXPECT_GT(flow, 0) << where;
        EXPECT_TRUE(form.messages.empty()) << where << ": " << form.messages.front();
      } else {
        EXPECT_EQ(flow, -1) << where;
        ASSERT_EQ(form.messages.size(), 1u) << where;
        EXPECT_NE(form.messages[0].find(std::string("der ") + c.outside), std::string::npos)
            << where << ": " << form.messages[0];
        EXPECT_NE(form.messages[0].find("liegt außerhalb"), std::string::npos) << where;
      }
    }
  }
}

TEST_F(GasStateTest, TheLineNamesEveryCorrectionAndAfterARunTheMassFlowAndDensities) {
  GasState state = Gauge(500);
  state.humidityPercent = 60;
  state.realGas = true;
  EXPECT_EQ(GasStateBeforeRun(Gas::Methan, state, ',').corrections,
            "Überdruck + 954,6 hPa (500 m); 60 % r.F., Normvolumen trocken; Realgas (Methan)");
  EXPECT_EQ(GasStateBeforeRun(Gas::Luft, Humid(50), '.').corrections,
            "50 % r.F., Normvolumen trocken");

  // The dry methane at 10 bar and 20 °C, the standard state 1.013 bar and 0 °C.
  StandardFlow(Gas::Methan, state, {"9,059427", "20", "1,013", "0"});
  form.SetDigitsPosition(4);
  const GasStateLine line = GasStateAfterRun(form, Gas::Methan, state, ',');
  EXPECT_EQ(line.corrections,
            "Überdruck + 954,6 hPa (500 m); 60 % r.F., Normvolumen trocken; Realgas: Z_b = "
            "0,98170, Z_n = 0,99761 (Methan)");
  // rho_b: 10 bar of methane at Z 0.98170 (p M / (Z R T) = 6.7049 kg/m3) and 0.014035 bar of
  // water vapour (0.010374 kg/m3); rho_n: 1.013 bar and 0 °C at Z 0.997614, 0.71729 kg/m3.
  EXPECT_EQ(line.flow, "Massenstrom 671,5 kg/h; ρ_b = 6,715 kg/m³, ρ_n = 0,7173 kg/m³");

  // The mass flow field holds the run's mass flow; without it and the volume flow there is none.
  form.SetText(Field::txtVb, "");
  form.SetText(Field::txtMassenstrom, "");
  EXPECT_EQ(GasStateAfterRun(form, Gas::Methan, state, ',').flow,
            "Massenstrom: Betriebsvolumenstrom fehlt; ρ_b = 6,715 kg/m³, ρ_n = 0,7173 kg/m³");
  form.SetText(Field::txtNormdruck, "");
  EXPECT_EQ(GasStateAfterRun(form, Gas::Methan, state, ',').flow,
            "Massenstrom und Dichten: Druck und Temperatur fehlen");

  // A liquid has no densities, with Z or without.
  for (const GasState& co2 : {Humid(50), Real()}) {
    StandardFlow(Gas::Kohlendioxid, co2, {"40", "0", "1,013", "0"});
    EXPECT_EQ(GasStateAfterRun(form, Gas::Kohlendioxid, co2, ',').flow,
              "Massenstrom und Dichten: Gaszustand nicht beschreibbar");
  }
}

// With every correction off the line, the copy and the record still give the mass flow and both
// densities, of the ideal gas from its molar mass; the conversion is the ideal-gas ratio.
TEST_F(GasStateTest, WithEveryCorrectionOffTheIdealGasGivesTheMassFlowAndDensities) {
  StandardFlow(Gas::Luft, GasState{}, {"3", "20", "1,013", "0"});
  form.SetDigitsPosition(8);
  // p M / (R T) with M = 28.964 g/mol: 3 bar and 20 °C 3.5649686 kg/m3, 1.013 bar and 0 °C
  // 1.2919110 kg/m3; 100 m3/h of it 356.49686 kg/h.
  const GasStateLine line = GasStateAfterRun(form, Gas::Luft, GasState{}, ',');
  EXPECT_EQ(line.corrections, "");
  EXPECT_EQ(line.flow, "Massenstrom 356,49686 kg/h; ρ_b = 3,5649686 kg/m³, ρ_n = 1,291911 kg/m³");

  std::vector<std::string> rows;
  for (const GasStateValue& value : GasStateValues(form, Gas::Luft, GasState{}, ',')) {
    EXPECT_TRUE(value.calculated) << value.label;
    rows.push_back(value.label + " " + value.value + " " + value.unit);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"Dichte im Betriebszustand 3,5649686 kg/m³",
                                            "Dichte im Normzustand 1,291911 kg/m³",
                                            "Massenstrom 356,49686 kg/h"}));
  // The gas is named with the Reynolds number, not among the gas state's lines.
  for (const GasStateValue& value : GasStateValues(form, Gas::Luft, Humid(50), ',')) {
    EXPECT_NE(value.label, "Gas");
  }
}

}  // namespace
}  // namespace rivantix
