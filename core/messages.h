#pragma once

#include <string>
#include "core/version.h"

namespace rivantix::messages {

inline constexpr const char* kOnlyPositive = "Bitte nur positive Zahlenwerte eingeben!";

// The messages' wording is the program's, word for word, as users and the manuals know it: the
// hyphen with a blank in "Volumenstrom- berechnung" (a line break of the printed text) and the old
// spelling "Meßrohr" stay.
inline constexpr const char* kM1NoProfileFactor =
    "Bitte mindestens einen der sechs Strömungswerte und Profilfaktor eingeben! Für eine "
    "Volumenstrom- berechnung ist bei Eingabe einer Geschwindigkeitsgröße (oder umgekehrt) "
    "zusätzlich noch die Eingabe des Rohrinnendurchmessers erforderlich. Für eine "
    "Normgrößenberechnung müssen die vier Druck- und Temperaturwerte eingetragen werden.";

inline constexpr const char* kM2NoDiameter =
    "Bitte nur positive Zahlenwerte eingeben! Zur Umrechnung zwischen Geschwindigkeits- und "
    "Volumenstromgrößen bitte eine dieser Werte eingeben! Der Profilfaktor kann nur berechnet "
    "werden, wenn der Rohrinnendurchmesser eingegeben worden ist! Für die Umrechnung zwischen "
    "Betriebs- und Normströmungsgrößen müssen alle vier Druck- und Temperaturwerte eingegeben "
    "werden!";

inline constexpr const char* kM3Temperature =
    "Die Temperaturbeständigkeit des Sensors ist überschritten! Bitte prüfen Sie, ob eventuell "
    "ein anderer Sensor aus dem Vestrano-Programm einsetzbar ist. Für Fragen stehen wir Ihnen "
    "gerne unter der Rufnummer ++00 0000 0000-0 zur Verfügung!";

inline constexpr const char* kM4Pressure =
    "Die Druckbeständigkeit des Sensors ist überschritten! Bitte prüfen Sie, ob eventuell ein "
    "anderer Sensor aus dem Vestrano-Programm einsetzbar ist. Für Fragen stehen wir Ihnen gerne "
    "unter der Rufnummer ++00 0000 0000-0 zur Verfügung!";

inline constexpr const char* kSensorTooLarge =
    "Der ausgewählte Sensor ist für den Rohrinnendurchmesser zu groß. Bitte prüfen Sie, ob die "
    "Rohrleitung aufgeweitet werden kann, oder ob alternativ ein BX- oder HD-Meßrohr aus dem "
    "Vestrano-Programm zum Einsatz kommen kann. Für Fragen stehen wir Ihnen gerne unter der "
    "Rufnummer ++00 0000 0000-0 zur Verfügung!";

// M5, with the user's decimal separator in the absolute zero.
inline std::string M5TemperatureAboveAbsoluteZero(char decimalSeparator) {
  return std::string("Bitte nur Temperaturen über -273") + decimalSeparator + "15 °C eingeben!";
}

inline constexpr const char* kExitQuestion = "Wollen Sie Rivantix wirklich verlassen?";
// One blank between the words here, two in the window's caption: both as users know them.
inline constexpr const char* kExitCaption = "Vestrano Rivantix " RIVANTIX_VERSION;

}  // namespace rivantix::messages
