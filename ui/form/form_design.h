#pragma once

#include <array>

#include "core/form/form.h"
#include "core/version.h"

// The controls of the window frmRivantix: names, captions, tool tips, places and sizes. Places are
// in twips (1/1440 inch), relative to the client area or, for an option, to its frame.
namespace rivantix::design {

struct Place {
  int left;
  int top;
  int width;
  int height;
};

// Two blanks after the maker's name: the caption as users know it and look for it.
inline constexpr const char* kCaption = "Vestrano  Rivantix " RIVANTIX_VERSION;
// The title of a notice, which has no caption of its own.
inline constexpr const char* kNoticeTitle = "Rivantix";
inline constexpr Place kClientArea{0, 0, 10605, 8175};
// The form area: the client area as it was laid out, and under it the mass flow's row, so that no
// place above moves.
inline constexpr int kMassFlowRowHeight = 450;
inline constexpr Place kFormArea{0, 0, kClientArea.width, kClientArea.height + kMassFlowRowHeight};

inline constexpr const char* kFlowToolTip =
    "Bitte Strömungsgröße sowie Rohrinnendurchmesser eingeben. Profilfaktor eingegeben oder "
    "'Berechnung' drücken und Sensor wählen. Dann 'Rechnen' drücken!";
inline constexpr const char* kPipeToolTip =
    "Bitte Rohrinnendurchmesser und Profilfaktor eingeben oder 'Profilfaktor-Berechnung' drücken!";
inline constexpr const char* kConditionsToolTip =
    "Eingabe der 4 Druck- und Temperaturwerte ist nur für die Umrechnung zwischen Betriebs- und "
    "Normströmungsgrößen erforderlich!";
// The same text as it stands at the operating temperature, with two blanks after "nur".
inline constexpr const char* kConditionsToolTipTemperature =
    "Eingabe der 4 Druck- und Temperaturwerte ist nur  für die Umrechnung zwischen Betriebs- und "
    "Normströmungsgrößen erforderlich!";
inline constexpr const char* kMassFlowToolTip =
    "Massenstrom eingeben: Mit der Dichte im Betriebszustand (Gas, Gaszustand, die 4 Druck- und "
    "Temperaturwerte) wird daraus der Betriebsvolumenstrom. Dann 'Rechnen' drücken!";

// A text box with the label above it (the mass flow's beside it). The box covers the lower part of
// the label.
struct TextBoxDesign {
  Field field;  // its control name is FieldName(field)
  const char* labelName;
  const char* caption;
  Place label;
  Place box;
  const char* toolTip;
  char accessKey = '\0';  // the label's access key, a letter of its caption; none: '\0'
};

// The thirteen labelled text boxes, in the order of the Tab key: those of the left column, with the
// mass flow's row under the form after the six flow fields.
inline constexpr std::array<TextBoxDesign, 13> kTextBoxes{{
    {Field::txtvbp,
     "lblvbp",
     "punktuelle Betriebsgeschwindigkeit [m/s]",
     {2640, 120, 3135, 375},
     {2640, 360, 3015, 285},
     kFlowToolTip},
    {Field::txtvbm,
     "lblvbm",
     "mittlere Betriebsgeschwindigkeit [m/s]",
     {2640, 720, 3135, 375},
     {2640, 960, 3015, 285},
     kFlowToolTip},
    {Field::txtVb,
     "lblVb",
     "Betriebsvolumenstrom [m3/h] oder [l/min]",
     {2640, 1320, 3135, 375},
     {2640, 1560, 3015, 285},
     kFlowToolTip},
    // "Nm/s", as the window has always named the standard point velocity's unit.
    {Field::txtvnp,
     "lblvnp",
     "punktuelle Normgeschwindigkeit [Nm/s]",
     {2640, 1920, 3135, 375},
     {2640, 2160, 3015, 285},
     kFlowToolTip},
    {Field::txtvnm,
     "lblvnm",
     "mittlere Normgeschwindigkeit [m/s]",
     {2640, 2520, 3135, 375},
     {2640, 2760, 3015, 285},
     kFlowToolTip},
    {Field::txtVn,
     "lblVn",
     "Normvolumenstrom [Nm3/h] oder [Nl/min]",
     {2640, 3120, 3135, 255},
     {2640, 3360, 3015, 285},
     kFlowToolTip},
    {Field::txtMassenstrom,
     "lblMassenstromEingabe",
     "Massenstrom [kg/h]",
     {1035, 8310, 1560, 255},
     {2640, 8280, 3015, 285},
     kMassFlowToolTip,
     'M'},
    {Field::txtDurchmesser,
     "lblDurchmesser",
     "Rohrinnendurchmesser Di [mm]",
     {2640, 4080, 3135, 375},
     {2640, 4320, 3015, 285},
     kPipeToolTip},
    {Field::txtProfilfaktor,
     "lblProfilfaktor",
     "Profilfaktor [-]",
     {2640, 4680, 3135, 255},
     {2640, 4920, 3015, 285},
     kPipeToolTip},
    {Field::txtBetriebsdruck,
     "lblBetriebsdruck",
     "Betriebsdruck [bar abs.]",
     {2640, 5640, 3015, 375},
     {2640, 5880, 3015, 285},
     kConditionsToolTip},
    {Field::txtBetriebstemperatur,
     "lblBetriebstemperatur",
     "Betriebstemperatur [°C]",
     {2640, 6240, 3015, 375},
     {2640, 6480, 3015, 285},
     kConditionsToolTipTemperature},
    {Field::txtNormdruck,
     "lblNormdruck",
     "Normdruck [bar abs.]",
     {2640, 6840, 1815, 255},
     {2640, 7080, 3015, 285},
     kConditionsToolTip},
    {Field::txtNormtemperatur,
     "lblNormtemperatur",
     "Normtemperatur [°C]",
     {2640, 7440, 1815, 255},
     {2640, 7680, 3015, 285},
     kConditionsToolTip},
}};

// The operating pressure's caption while the gas state takes it as a gauge pressure.
inline constexpr const char* kGaugePressureCaption = "Betriebsdruck [bar ü]";

// The digits setting: "Zahlen gerundet auf die", the digit count, "te Stelle", the scroll bar.
inline constexpr const char* kDigitsCaption1 = "Zahlen gerundet auf die";
inline constexpr const char* kDigitsCaption2 = "te Stelle";
inline constexpr Place kDigitsLabel1{6135, 6555, 1890, 255};
inline constexpr Place kDigitsBox{7875, 6510, 270, 285};
inline constexpr Place kDigitsLabel2{8160, 6555, 615, 255};
inline constexpr Place kDigitsScrollBar{6120, 6840, 3135, 255};
inline constexpr int kDigitsMinimum = 1;
inline constexpr int kDigitsMaximum = 15;
inline constexpr int kDigitsAtStart = 8;

struct OptionDesign {
  Option option;
  const char* name;
  const char* caption;
  Place place;
  const char* toolTip;
};

struct OptionFrameDesign {
  const char* name;
  const char* caption;
  Place place;
  std::array<OptionDesign, 2> options;
};

inline constexpr const char* kUnitToolTip =
    "Zum Einheitenumrechnen bitte zunächst Zahlenwert eingeben!";

// The frames of the two volume flow units and of the profile factor mode, in the order of the Tab
// key.
inline constexpr std::array<OptionFrameDesign, 3> kOptionFrames{{
    {"fraEinheiten1",
     "Einheit",
     {6120, 1320, 3135, 615},
     {{{Option::optEinheitm3h1, "optEinheitm3h1", "[m3/h]", {120, 240, 855, 255}, kUnitToolTip},
       {Option::optEinheitlmin1,
        "optEinheitlmin1",
        "[l/min]",
        {1080, 240, 735, 255},
        kUnitToolTip}}}},
    {"fraEinheiten2",
     "Einheit",
     {6120, 2520, 3135, 615},
     {{{Option::optEinheitm3h2, "optEinheitm3h2", "[Nm3/h]", {120, 240, 1095, 255}, kUnitToolTip},
       {Option::optEinheitlmin2,
        "optEinheitlmin2",
        "[Nl/min]",
        {1080, 240, 975, 255},
        kUnitToolTip}}}},
    {"fraProfilfaktor",
     "Profilfaktor",
     {6120, 3720, 3135, 615},
     {{{Option::optPfEingabe,
        "optPfEingabe",
        "Eingabe",
        {120, 240, 975, 255},
        "Bitte den zum Sensor und Rohrinnendurchmesser passenden Profilfaktor ins Textfeld "
        "eingeben!"},
       {Option::optPfBerechnen,
        "optPfBerechnen",
        "Berechnung",
        {1200, 240, 1215, 255},
        "Bitte aktivieren, einen Strömungswert, Sensortyp und Rohrinnendurchmesser eingeben, dann "
        "'Rechnen' drücken!"}}}},
}};

// The sensor frame. Its options take their captions and tool tips from the sensor catalogue.
inline constexpr const char* kSensorFrameName = "fraSensortyp";
inline constexpr const char* kSensorFrameCaption = "Sensortyp";
inline constexpr Place kSensorFrame{6120, 4800, 3135, 1455};
inline constexpr const char* kSensorFrameToolTip =
    "Berechnung nur exakt bei rohrmittiger Sensorposition, drallfreier Zuströmung und "
    "ausgebildetem Strömungsprofil!";
// The place of each sensor's option, by sensor index.
inline constexpr std::array<Place, 7> kSensorOptions{{
    {120, 360, 735, 255},
    {840, 360, 735, 255},
    {1560, 360, 735, 255},
    {2280, 360, 735, 255},
    {120, 720, 615, 255},
    {120, 1080, 735, 255},
    {840, 1080, 735, 255},
}};

struct CommandDesign {
  const char* name;
  const char* caption;
  Place place;
  const char* toolTip;
};

// The three commands, in the order of the Tab key.
inline constexpr std::array<CommandDesign, 3> kCommands{{
    {"cmdBerechnen", "&Rechnen", {6120, 7440, 975, 495}, kFlowToolTip},
    {"cmdPurgeAll",
     "&Löschen",
     {7215, 7440, 975, 495},
     "Löscht alle Einträge, außer sinnvolle Normtemperatur- und Normdruckwerte! Gewählter "
     "Sensortyp bleibt erhalten!"},
    {"cmdExit", "&Beenden", {8280, 7440, 975, 495}, "Beendet das Programm!"},
}};

// The wordmark and the web address.
inline constexpr Place kWordmark{5880, 120, 3375, 630};
inline constexpr Place kWebAddress{7395, 960, 2175, 375};
inline constexpr const char* kWebAddressText = "www.vestrano.example";

// A thin connector line or a thick rule between two end points.
struct LineDesign {
  const char* name;
  int x1;
  int y1;
  int x2;
  int y2;
  int width;  // pixels
};

inline constexpr std::array<LineDesign, 27> kLines{{
    {"Line10", 2160, 480, 2160, 3480, 1},  {"Line4", 2160, 480, 2640, 480, 1},
    {"Line5", 2160, 1080, 2640, 1080, 1},  {"Line6", 2160, 1680, 2640, 1680, 1},
    {"Line7", 2160, 2280, 2640, 2280, 1},  {"Line8", 2160, 2880, 2640, 2880, 1},
    {"Line9", 2160, 3480, 2640, 3480, 1},  {"Line1", 2640, 3840, 5640, 3840, 2},
    {"Line13", 2160, 4440, 2160, 5040, 1}, {"Line11", 2160, 4440, 2640, 4440, 1},
    {"Line12", 2160, 5040, 2640, 5040, 1}, {"Line2", 2640, 5400, 5640, 5400, 2},
    {"Line18", 2160, 6000, 2160, 7800, 1}, {"Line14", 2160, 6000, 2640, 6000, 1},
    {"Line15", 2160, 6600, 2640, 6600, 1}, {"Line16", 2160, 7200, 2640, 7200, 1},
    {"Line17", 2160, 7800, 2640, 7800, 1}, {"Line20", 5640, 1680, 6120, 1680, 1},
    {"Line19", 5640, 3480, 5880, 3480, 1}, {"Line3", 5880, 3480, 5880, 2880, 1},
    {"Line25", 5880, 2880, 6120, 2880, 1}, {"Line21", 5640, 5040, 5880, 5040, 1},
    {"Line26", 5880, 4080, 5880, 5040, 1}, {"Line27", 5880, 4080, 6120, 4080, 1},
    {"Line22", 9240, 4080, 9720, 4080, 1}, {"Line24", 9720, 4080, 9720, 5520, 1},
    {"Line23", 9240, 5520, 9720, 5520, 1},
}};
// The lines shown and hidden together with the sensor frame.
inline constexpr std::array<const char*, 3> kSensorFrameLines{"Line22", "Line23", "Line24"};

}  // namespace rivantix::design
