/*
 * Checks that installing Qt's catalogue changes the texts of Qt's own widgets, and that a folder
 * without a catalogue changes nothing. The texts are read from widgets built anew for each
 * reading, before and after the installation. The installed translators are state of the whole
 * application, so the fixture takes them out after each case, and the cases rely on that to find
 * English at their start.
 */
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace vorsinta {
namespace {

QString StandardButtonText(QDialogButtonBox::StandardButton which)
{
    // A new box on each call takes its caption from the translators installed at that moment.
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

// The entries of an edit box's context menu without their shortcuts and separators.
QStringList ContextMenuTexts()
{
    QLineEdit edit(QStringLiteral("текст"));
    // Qt hands the ownership of this menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Qt may append the shortcut after a tab: "&Copy\tCtrl+C" gives "&Copy".
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

class QtTranslationsTest : public ::testing::Test {
protected:
    // Every case starts from Qt's untranslated texts, whatever the case before it installed.
    void TearDown() override
    {
        // This finds the translators only because they are children of the application object. The
        // list is a snapshot, so deleting them inside the loop does not disturb it.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_F(QtTranslationsTest, QtOwnTextsComeOutRussianOnceInstalled)
{
    // English first, so that the Russian below is the installation's doing.
    ASSERT_EQ(StandardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    ASSERT_TRUE(ContextMenuTexts().contains(QStringLiteral("&Copy")));

    ASSERT_TRUE(InstallQtTranslations(*qApp, QLocale::Russian));

    // The "&" marks the mnemonic letter and is part of the text, so it is compared too.
    const struct {
        QDialogButtonBox::StandardButton Button;
        QString Text;
    } buttons[] = {
        {QDialogButtonBox::Cancel, QStringLiteral("Отмена")},
        {QDialogButtonBox::Close, QStringLiteral("Закрыть")},
        {QDialogButtonBox::Yes, QStringLiteral("&Да")},
        {QDialogButtonBox::No, QStringLiteral("&Нет")},
    };
    for (const auto& [button, text] : buttons) {
        EXPECT_EQ(StandardButtonText(button), text);
    }

    const QStringList menu = ContextMenuTexts();
    // Each entry is looked up by itself, because the menu holds others as well, such as undo and
    // redo, and their order is not at issue.
    for (const QString& entry :
         {QStringLiteral("&Вырезать"), QStringLiteral("&Копировать"), QStringLiteral("В&ставить"),
          QStringLiteral("Удалить"), QStringLiteral("Выделить всё")}) {
        EXPECT_TRUE(menu.contains(entry)) << entry.toStdString() << " missing from "
                                          << menu.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(QtTranslationsTest, FolderWithoutRussianCatalogueKeepsEnglishAndInstallsNothing)
{
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());

    EXPECT_FALSE(InstallQtTranslations(*qApp, QLocale::Russian, emptyFolder.path()));

    EXPECT_EQ(StandardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    // A failed installation must not leave an empty translator behind as a child of the
    // application either.
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
}

} // namespace
} // namespace vorsinta
