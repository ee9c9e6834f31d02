#pragma once

#include <functional>

#include "core/form/flow_lead.h"
#include "core/form/form.h"

namespace rivantix {

// The handlers of the window's commands and field interlocks, on the form model. Every handler
// but cmdBerechnen_Click is here; none of them touches the calculation state.
class FormHandlers {
 public:
  // The flow field handlers tell `lead` which field the user entered, "Löschen" makes it forget;
  // endProgram closes the window and so ends the program.
  FormHandlers(Form& form, char decimalSeparator, FlowLead& lead, std::function<void()> endProgram);

  using Handler = void (FormHandlers::*)();
  // The click handler of an option (raised when it becomes selected) and of a flow field.
  static Handler OptionClick(Option option);
  static Handler FlowFieldClick(Field flowField);

  // Asks whether to leave the program and ends it on Yes.
  void cmdExit_Click();
  // Empties every field but sensible standard pressure and temperature texts, and both of them
  // when they hold a reference state of the menu.
  void cmdPurgeAll_Click();

  // The digits display follows the scroll bar, also while its thumb is dragged.
  void hscrollStellen_Change();
  void hscrollStellen_Scroll();

  // The unit switches convert the volume flow's text in place.
  void optEinheitm3h1_Click();
  void optEinheitlmin1_Click();
  void optEinheitm3h2_Click();
  void optEinheitlmin2_Click();

  // Profile factor mode: calculated for a sensor, or typed.
  void optPfBerechnen_Click();
  void optPfEingabe_Click();

  // The sensor decides which point velocity takes input.
  void optPW16_Click();
  void optPW18_Click();
  void optPW25_Click();
  void optPW30_Click();
  void optWX_Click();
  void optHD10_Click();
  void optHD20_Click();

  // Any way into the profile factor field switches to entry mode.
  void txtProfilfaktor_Click();
  void txtProfilfaktor_GotFocus();

  // A click into a flow field or the mass flow empties the other six; that field leads the next
  // run.
  void txtvbp_Click();
  void txtvbm_Click();
  void txtVb_Click();
  void txtvnp_Click();
  void txtvnm_Click();
  void txtVn_Click();
  void txtMassenstrom_Click();

  // The point-velocity interlock: the operating or the standard point velocity takes input.
  void VbpEnable();
  void VnpEnable();

 private:
  enum class FlowUnit { CubicMetresPerHour, LitresPerMinute };
  // Multiplies or divides the volume flow text by the factor between the two units. A text that
  // is no number, or a result beyond the double range, leaves the text as it was.
  void SwitchUnit(Field field, FlowUnit to);
  // The sensor's point velocity takes input, by the sensor catalogue.
  void SensorChosen(Option sensorOption);
  // Hides the sensor frame and its lines; both point velocities take input.
  void HideSensorsEnablePointVelocities();
  void EmptyFlowFieldsBut(Field clicked);
  // Empties, greys and disables other; input turns white and takes input, its text kept.
  void PointVelocityInput(Field input, Field other);

  Form& form_;
  char separator_;
  FlowLead& lead_;
  std::function<void()> endProgram_;
};

}  // namespace rivantix
