/*
 * Defines the alternatives page purely by its texts and its list kind, both handed to the base
 * form TFormNameList. The texts are looked up while a page is constructed, so each page takes the
 * language in force at that moment.
 */
#include "pages/ListAlt.h"

#include <QCoreApplication>

namespace vorsinta {

namespace {

// The adjacent literals join into one source text, which is also the catalogue key: changing even
// a blank before a line break makes it a different key, and its existing translation is no longer
// found. The text is split only after translation, so a translation may have its own number of
// lines. Two line breaks in a row give an empty line between paragraphs.
QStringList HelpLines()
{
    // One literal a line, as the page shows the text.
    // clang-format off
    return QCoreApplication::translate("ListAlt", "В левой части окна Вы видите список " "\n"
                                                  "альтернатив, то есть вариантов Ваших " "\n"
                                                  "действий." "\n"
                                                  "У \"доброго молодца\" на развилке дорог " "\n"
                                                  "три альтернативы : 1 - пойти налево, 2 - " "\n"
                                                  "пойти направо, 3 - пойти прямо." "\n"
                                                  "Вы должны задать не менее 2-х " "\n"
                                                  "альтернатив, максимальное количество " "\n"
                                                  "альтернатив 9 для пошагового " "\n"
                                                  "интерфейса и 5 для компактного " "\n"
                                                  "интерфейса. Вам следует помнить, " "\n"
                                                  "что при 5-и и более альтернативах " "\n"
                                                  "решение задачи осложняется." "\n" "\n"
                                                  "Для того, чтобы добавить новую " "\n"
                                                  "альтернативу необходимо нажать " "\n"
                                                  "кнопку \"Добавить\", внести название " "\n"
                                                  "новой альтернативы в список." "\n" "\n"
                                                  "Вы можете переименовать или удалить " "\n"
                                                  "альтернативу при помощи кнопок " "\n"
                                                  "\"Изменить\" и \"Удалить\"." "\n" "\n"
                                                  "После того, как Вы составите список " "\n"
                                                  "альтернатив нажмите кнопку " "\n"
                                                  "\"Продолжить\".")
        .split(u'\n');
    // clang-format on
}

// The designated initialisers must keep the order in which TNameListTexts declares its fields, or
// the code does not compile. The "%1" of DefaultName is left unfilled here, and the leading blanks
// of Header belong to its catalogue key. The limits 2 and 9 are only wording here and are repeated
// in the help text, so a change of the limits has to reach both.
TNameListTexts AlternativesTexts()
{
    return {
        .Caption = QCoreApplication::translate("ListAlt", "cписок альтернатив"),
        .HelpLines = HelpLines(),
        .GridName = QCoreApplication::translate("ListAlt", "Список альтернатив"),
        .Header = QCoreApplication::translate("ListAlt", "     Альтернативы"),
        .DefaultName = QCoreApplication::translate("ListAlt", "Альтернатива номер "
                                                              "%1"),
        .CountRefusal = QCoreApplication::translate(
            "ListAlt", "Количество альтернатив должно быть в интервале от 2 до 9."),
    };
}

} // namespace

// AlternativesTexts runs before the base form is constructed, which works because it is a free
// function that needs nothing from the object.
TFormListAlt::TFormListAlt(QWidget* parent)
    : TFormNameList(TNameList::Alternatives, AlternativesTexts(), parent)
{
}

} // namespace vorsinta
