/*
 * Turns edited text into a one-line name: the ends are trimmed first, then inner control
 * characters are replaced.
 */
#include "pages/EditedName.h"

#include "model/TextRules.h"

namespace vorsinta {

QString TrimmedText(const QString& St)
{
    return QString::fromStdString(TrimControls(St.toStdString()));
}

std::string CleanedName(const QString& St)
{
    QString name = TrimmedText(St);
    for (QChar& c : name) {
        // Replaced one for one: "A\r\nB" gets two blanks.
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char(' ');
        }
    }
    return name.toStdString();
}

} // namespace vorsinta
