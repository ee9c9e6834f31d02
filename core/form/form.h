#pragma once

#include <array>
#include <string>

namespace rivantix {

// The fourteen text fields of the window, by their control names. The names are the window's
// object names and the calculation's own, so they stay as they are: a kind prefix ("txt", text
// box), then a German word or the letters of a flow quantity: v velocity, V volume flow; b
// operating ("Betrieb"), n standard ("Norm"); p at the sensor's point ("punktuell"), m mean
// ("mittlere"). Pressures are absolute.
// field                 caption in the window               meaning                  unit
// txtvbp                punktuelle Betriebsgeschwindigkeit  operating point velocity m/s
// txtvbm                mittlere Betriebsgeschwindigkeit    operating mean velocity  m/s
// txtVb                 Betriebsvolumenstrom                operating volume flow    m3/h, l/min
// txtvnp                punktuelle Normgeschwindigkeit      standard point velocity  m/s
// txtvnm                mittlere Normgeschwindigkeit        standard mean velocity   m/s
// txtVn                 Normvolumenstrom                    standard volume flow     Nm3/h, Nl/min
// txtDurchmesser        Rohrinnendurchmesser Di             pipe inner diameter      mm
// txtProfilfaktor       Profilfaktor                        mean over point velocity -
// txtBetriebsdruck      Betriebsdruck                       operating pressure       bar abs.
// txtBetriebstemperatur Betriebstemperatur                  operating temperature    °C
// txtNormdruck          Normdruck                           standard pressure        bar abs.
// txtNormtemperatur     Normtemperatur                      standard temperature     °C
// txtStellen            Zahlen gerundet auf die … te Stelle digits of the results    -
// txtMassenstrom        Massenstrom                         mass flow                kg/h
enum class Field {
  txtvbp,
  txtvbm,
  txtVb,
  txtvnp,
  txtvnm,
  txtVn,
  txtDurchmesser,
  txtProfilfaktor,
  txtBetriebsdruck,
  txtBetriebstemperatur,
  txtNormdruck,
  txtNormtemperatur,
  txtStellen,
  txtMassenstrom,
};
inline constexpr int kFieldCount = 14;

// The control name of a field ("txtvbp"), for object names and test messages.
const char* FieldName(Field field);

// The six flow fields: the three operating quantities, then the three standard ones.
inline constexpr std::array<Field, 6> kFlowFields{Field::txtvbp, Field::txtvbm, Field::txtVb,
                                                  Field::txtvnp, Field::txtvnm, Field::txtVn};
// The fields a run can lead with, in the order in which the calculation looks for one: the six
// flow fields, then the mass flow, which leads through the operating density of the gas.
inline constexpr std::array<Field, 7> kLeadingFields{
    Field::txtvbp, Field::txtvbm, Field::txtVb,         Field::txtvnp,
    Field::txtvnm, Field::txtVn,  Field::txtMassenstrom};
// Whether a field can lead a run: typing into it, or a click, empties the others.
constexpr bool IsFlowField(Field field) {
  for (Field flow : kLeadingFields) {
    if (flow == field) return true;
  }
  return false;
}
constexpr bool IsOperatingFlowField(Field field) {
  return field == Field::txtvbp || field == Field::txtvbm || field == Field::txtVb;
}

// The options of the four option groups. Within a group exactly one is selected.
//
//   optEinheitm3h1, optEinheitlmin1   [m3/h], [l/min]     unit of the operating volume flow
//   optEinheitm3h2, optEinheitlmin2   [Nm3/h], [Nl/min]   unit of the standard volume flow
//   optPfBerechnen, optPfEingabe      Berechnung, Eingabe the profile factor calculated for a
//                                                         sensor ("calculation mode") or typed
//                                                         ("entry mode")
//   optPW16 … optHD20                 PW16 … HD20         the sensor, by sensor index 0 to 6
enum class Option {
  optEinheitm3h1,
  optEinheitlmin1,
  optEinheitm3h2,
  optEinheitlmin2,
  optPfBerechnen,
  optPfEingabe,
  optPW16,
  optPW18,
  optPW25,
  optPW30,
  optWX,
  optHD10,
  optHD20,
};
inline constexpr int kOptionCount = 13;

// Back colours a handler gives a text field.
enum class BackColour {
  White,             // red, green and blue 255
  DarkGrey,          // red, green and blue 128
  InactiveTitleBar,  // the desktop's colour of an inactive title bar
  ButtonFace,        // the desktop's colour of a button face
  WindowBackground,  // the desktop's colour of a text box
  WindowColour,      // the window's own colour, red 190, green 196, blue 197
};

// What can be read from the window: texts, options and the digits setting.
class FormView {
 public:
  virtual ~FormView() = default;

  virtual std::string Text(Field field) const = 0;
  virtual bool IsSelected(Option option) const = 0;
  // Position of the digits scroll bar hscrollStellen, 1 to 15.
  virtual int DigitsPosition() const = 0;
};

// What the calculation and the handlers do with the window, and nothing more. Writing a text
// runs no handler; selecting an option that was not selected runs that option's handler (in the
// window) before Select returns.
class Form : public FormView {
 public:
  virtual void SetText(Field field, const std::string& text) = 0;
  virtual void Select(Option option) = 0;
  // Moves the digits scroll bar; in the window its change handler then writes txtStellen.
  virtual void SetDigitsPosition(int position) = 0;

  virtual void SetBackColour(Field field, BackColour colour) = 0;
  virtual void SetFieldEnabled(Field field, bool enabled) = 0;
  // The sensor frame together with its three connector lines.
  virtual void SetSensorFrameVisible(bool visible) = 0;

  // A modal notice: the text, an OK button, no icon, the program's title "Rivantix".
  virtual void Notice(const std::string& text) = 0;
  // The modal question with Yes (the default) and No and a question icon; true for Yes.
  virtual bool Question(const std::string& text, const std::string& caption) = 0;
};

}  // namespace rivantix
