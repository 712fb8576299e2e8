// The player's language for the Qt windows.
#pragma once

#include <QStringList>

namespace tovrin {

// Shows every text in the first of `preferred` (best first, as QLocale::uiLanguages() gives
// them) that is shipped, English where none is. Before any window is made: the windows read
// their texts as they are built.
void useLanguage(const QStringList& preferred);

} // namespace tovrin
