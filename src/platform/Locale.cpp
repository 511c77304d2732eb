#include "platform/Locale.h"

#include <QLocale>

namespace vorsinta {

namespace {

QChar& PinnedSeparator()
{
    static QChar separator;
    return separator;
}

} // namespace

QChar DecimalSeparator()
{
    if (!PinnedSeparator().isNull()) {
        return PinnedSeparator();
    }
    // The separator of the user's settings (LC_NUMERIC and friends), not of Qt's default locale,
    // which a program may have changed for its own formatting.
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? QChar(u'.') : separator.at(0);
}

void SetDecimalSeparator(QChar separator)
{
    PinnedSeparator() = separator;
}

} // namespace vorsinta
