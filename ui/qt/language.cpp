/*
 * Turns Qt's ranked language names into standard strings so that i18n can choose one and switch to
 * it.
 */
#include "language.h"

#include "i18n.h"

#include <string>
#include <vector>

namespace tovrin {

// Converts each QString to a std::string in its original order, so i18n's chooser still sees the
// best language first.
void useLanguage(const QStringList& preferred) {
    std::vector<std::string> names;
    for (const QString& name : preferred) {
        names.push_back(name.toStdString());
    }
    i18n::setLanguage(i18n::chooseLanguage(names));
}

} // namespace tovrin
