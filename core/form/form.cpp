#include "core/form/form.h"

#include <cstddef>

namespace rivantix {

const char* FieldName(Field field) {
  constexpr std::array<const char*, kFieldCount> kNames{"txtvbp",
                                                        "txtvbm",
                                                        "txtVb",
                                                        "txtvnp",
                                                        "txtvnm",
                                                        "txtVn",
                                                        "txtDurchmesser",
                                                        "txtProfilfaktor",
                                                        "txtBetriebsdruck",
                                                        "txtBetriebstemperatur",
                                                        "txtNormdruck",
                                                        "txtNormtemperatur",
                                                        "txtStellen",
                                                        "txtMassenstrom"};
  return kNames[static_cast<std::size_t>(field)];
}

}  // namespace rivantix
