#pragma once

#include "core/ScanContext.h"

namespace sorvane {

// Localization folders of applications for languages the user does not use, one unselected item
// per folder, labelled "<app> - <language name>".
CategoryResult scanLanguageFiles(ScanContext& scan);

}  // namespace sorvane
