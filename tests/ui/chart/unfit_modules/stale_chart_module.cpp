// A chart module as it was before the chart became a plugin: an entry point that the program looked
// up by name. This one gives no chart.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT void* rivantix_make_pf_chart() {
  return nullptr;
}
