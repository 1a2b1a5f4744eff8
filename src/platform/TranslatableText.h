#pragma once

// Marks a fixed English text that the window shows through its translations under `context`, so
// that the extraction tool (lupdate, which reads this marker as QT_TRANSLATE_NOOP) finds texts
// kept in code that has no Qt. The marker is the text itself.
#define SORVANE_TRANSLATABLE(context, text) text
