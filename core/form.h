#pragma once

#include <string>

namespace rivantix {

// The thirteen text fields of the window, by their control names.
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
};
inline constexpr int kFieldCount = 13;

// The options of the four option groups. Within a group exactly one is selected.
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

// What the calculation and the handlers do with the window, and nothing more. Writing a text
// runs no handler; selecting an option that was not selected runs that option's handler (in the
// window) before Select returns.
class Form {
 public:
  virtual ~Form() = default;

  virtual std::string Text(Field field) const = 0;
  virtual void SetText(Field field, const std::string& text) = 0;

  virtual bool IsSelected(Option option) const = 0;
  virtual void Select(Option option) = 0;

  // Position of the digits scroll bar hscrollStellen, 1 to 15.
  virtual int DigitsPosition() const = 0;

  virtual void SetBackColour(Field field, BackColour colour) = 0;
  virtual void SetEnabled(Field field, bool enabled) = 0;
  // The sensor frame together with its three connector lines.
  virtual void SetSensorFrameVisible(bool visible) = 0;

  // A modal notice: the text, an OK button, no icon, the program's title "Rivantix".
  virtual void Notice(const std::string& text) = 0;
  // The modal question with Yes (the default) and No and a question icon; true for Yes.
  virtual bool Question(const std::string& text, const std::string& caption) = 0;
};

}  // namespace rivantix
