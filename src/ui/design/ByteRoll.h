#pragma once

#include <QString>

namespace sorvane::ui {

// The byte-count text of a rolling count's current value: negative (and not-a-number) values show
// as zero, fractions are cut off, and values beyond the signed 64-bit range stay at its top.
QString byteRollText(double value);

}  // namespace sorvane::ui
