// Which settings flag each check box of "DIALOG_1" stands for, written out
// here on their own so the tests do not borrow the dialog's tables.
#ifndef VORTALINE_TESTS_SAVER_DIALOGS_DIALOG_FLAGS_H
#define VORTALINE_TESTS_SAVER_DIALOGS_DIALOG_FLAGS_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "saver/settings.h"

struct BoxFlag {
  int id;
  const char* name;
  std::int16_t SaverSettings::*flag;
};
inline void PrintTo(const BoxFlag& box, std::ostream* os) { *os << box.id << " " << box.name; }

// 160 to 167, toggled by the dialog itself.
const std::vector<BoxFlag>& driverBoxes();
// The automatic boxes, taken only by "Apply".
const std::vector<BoxFlag>& appliedBoxes();

#endif
