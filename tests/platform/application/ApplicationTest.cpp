// The general error handler lives in the program's own application object, so this test
// program runs under a TApplication instead of the plain QApplication of the other GUI tests.
#include "platform/Application.h"
#include "testkit/TestKit.h"
#include "testkit/gui/ScriptedAnswers.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <vector>

namespace vorsinta {
namespace {

// Records every box asked and answers OK.
class ApplicationTest : public ::testing::Test {
protected:
    testkit::TScriptedAnswers Answers;
};

// A widget whose key handler fails the first time and works afterwards.
class TFailingWidget : public QWidget {
public:
    int KeysHandled = 0;
    bool Fail = true;

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        if (Fail) {
            Fail = false;
            throw std::runtime_error("Ошибка при чтении файла задачи");
        }
        ++KeysHandled;
    }
};

TEST_F(ApplicationTest, AnErrorLeavingAnEventHandlerIsShownAndTheProgramGoesOn)
{
    TFailingWidget widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, testkit::WaitLimitMs));
    QTest::keyClick(&widget, Qt::Key_A);
    ASSERT_EQ(Answers.Asked().size(), 1U);
    EXPECT_EQ(Answers.Asked()[0].Text, QStringLiteral("Ошибка при чтении файла задачи."));
    EXPECT_EQ(Answers.Asked()[0].Caption, QStringLiteral("Ворсинта "));
    EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Answers.Asked()[0].Buttons, TMsgButtons::Ok);
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(widget.KeysHandled, 1);
    EXPECT_EQ(Answers.Asked().size(), 1U);
}

TEST_F(ApplicationTest, AGuardedClickHandlerReportsItsErrorAndStaysConnected)
{
    QPushButton button(QStringLiteral("Далее"));
    int clicks = 0;
    ConnectGuarded(&button, &QPushButton::clicked, &button, [&](bool) {
        if (++clicks == 1) {
            throw std::invalid_argument("Не задано имя");
        }
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(Answers.Asked().size(), 1U);
    EXPECT_EQ(Answers.Asked()[0].Text, QStringLiteral("Не задано имя."));
    EXPECT_EQ(Answers.Asked()[0].Caption, QStringLiteral("Ворсинта "));
}

// Every path to the general error handler ends in ShowException, which makes the text; the
// application's net for event handlers is proven above.
TEST_F(ApplicationTest, AnExhaustedMemoryIsShownInRussianWhereverItComesFrom)
{
    QPushButton button(QStringLiteral("Далее"));
    ConnectGuarded(&button, &QPushButton::clicked, &button, [](bool) { throw std::bad_alloc(); });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    TApplication::ShowException(std::make_exception_ptr(std::bad_array_new_length()));
    TApplication::ShowException(std::bad_alloc());
    ASSERT_EQ(Answers.Asked().size(), 3U);
    for (const TMessageRequest& box : Answers.Asked()) {
        EXPECT_EQ(box.Text, QStringLiteral("Недостаточно памяти."));
        EXPECT_EQ(box.Caption, QStringLiteral("Ворсинта "));
        EXPECT_EQ(box.Icon, TMsgIcon::Error);
    }
}

// The full stop is added when the last character's code is above that of '.' (0x2E).
TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterAboveIt)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"Нет файла", "Нет файла."},
        {"Нет файла.", "Нет файла."},
        {"Нет файла!", "Нет файла!"},   // '!' lies below '.'
        {"Нет файла )", "Нет файла )"}, // so do ')' and ','
        {"Задача,", "Задача,"},
        {"строка 12", "строка 12."}, // digits lie above
        {"путь /", "путь /."},       // '/' is the first code above
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ErrorBoxText(text), shown) << text.toStdString();
    }
}

TEST_F(ApplicationTest, TheSeamHandsOverEveryPartOfTheBoxAndReturnsTheAnswer)
{
    Answers.Queue(TMsgAnswer::Yes); // not the box's default, so the answer is the answerer's
    const TMsgAnswer answer = MessageDlg(nullptr, "Удалить?", "Задачи", TMsgIcon::Question,
                                         TMsgButtons::YesNo, TMsgAnswer::No);
    EXPECT_EQ(answer, TMsgAnswer::Yes);
    ASSERT_EQ(Answers.Asked().size(), 1U);
    EXPECT_EQ(Answers.Asked()[0].Text, "Удалить?");
    EXPECT_EQ(Answers.Asked()[0].Caption, "Задачи");
    EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(Answers.Asked()[0].Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(Answers.Asked()[0].DefaultButton, TMsgAnswer::No);
}

} // namespace
} // namespace vorsinta

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    vorsinta::TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
