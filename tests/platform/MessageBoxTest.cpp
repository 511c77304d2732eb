// The real message box is set up here and read, never shown: tests answer boxes through the seam.
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vorsinta {
namespace {

// Sorting frees the comparisons from the button order, which QMessageBox lays out by the
// platform's convention; the expected lists must therefore be in sorted order too, as "Да", "Нет"
// are.
QStringList ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

TEST(MessageBox, AQuestionHasRussianYesAndNoWithNoAsDefaultAndEscape)
{
    const auto box = MakeMessageBox(nullptr, {"Удалить задачу ?", "Вопрос", TMsgIcon::Question,
                                              TMsgButtons::YesNo, TMsgAnswer::No});
    EXPECT_EQ(box->windowTitle(), "Вопрос");
    EXPECT_EQ(box->text(), "Удалить задачу ?");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(ButtonTexts(*box), (QStringList{"Да", "Нет"}));
    // defaultButton() gives null when no default is set, so the case stops here instead of
    // dereferencing it below.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "Нет");
    // The role is checked beside the caption, so a button that merely reads "Нет" would not pass.
    EXPECT_EQ(box->buttonRole(box->defaultButton()), QMessageBox::NoRole);
    ASSERT_NE(box->escapeButton(), nullptr);
    EXPECT_EQ(box->escapeButton()->text(), "Нет");

    // The same buttons with Yes as the requested answer: the default follows the request and is
    // not tied to No.
    const auto yesFirst = MakeMessageBox(
        nullptr, {"?", "Вопрос", TMsgIcon::Question, TMsgButtons::YesNo, TMsgAnswer::Yes});
    EXPECT_EQ(yesFirst->defaultButton()->text(), "Да");
}

TEST(MessageBox, AnErrorBoxHasTheCaptionTheErrorIconAndOneOkButton)
{
    // This request names no answer, yet the single button must still become the default, so that
    // Enter closes the box.
    const auto box = MakeMessageBox(nullptr, {"Не удалось создать файл \"/tmp/DAT/a.vrz\".",
                                              "Ворсинта ", TMsgIcon::Error, TMsgButtons::Ok});
    EXPECT_EQ(box->windowTitle(), "Ворсинта ");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(ButtonTexts(*box), (QStringList{"OK"}));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "OK");

    const auto plain =
        MakeMessageBox(nullptr, {"Ошибка", "Ошибка", TMsgIcon::None, TMsgButtons::Ok});
    EXPECT_EQ(plain->icon(), QMessageBox::NoIcon);
}

// A path or a problem name may hold "<"; the box shows such a text as it is, not as markup.
TEST(MessageBox, TheTextIsShownAsPlainTextEvenWhenItLooksLikeMarkup)
{
    const QString text = "Не удалось удалить файл \"/tmp/<b>план</b>/DAT/x.vrz\".";
    // Guards the premise: Qt itself would take this text for rich text under automatic detection,
    // so the plain format checked below has to come from MakeMessageBox.
    ASSERT_TRUE(Qt::mightBeRichText(text));
    const auto box = MakeMessageBox(nullptr, {text, "Ворсинта ", TMsgIcon::Error, TMsgButtons::Ok});
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), text);
}

} // namespace
} // namespace vorsinta
