/*
 * Checks how a form runs its hooks when it is shown and closed. A counting form stands in for a
 * page: the test sets its answer or makes a hook throw, then calls Show or close and looks at the
 * form's visibility and the message boxes asked for. Exceptions from the hooks must end as a box
 * and not reach the caller.
 */
#include "platform/Form.h"
#include "testkit/TestKit.h"
#include "testkit/gui/ScriptedAnswers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorsinta {
namespace {

// A page that counts its hooks; each may be told to fail, and FormClose answers Action.
class TCountingForm : public TForm {
public:
    int Creates = 0;
    int Shows = 0;
    bool FailShow = false;
    bool FailClose = false;
    TCloseAction Answer = caHide;

protected:
    void FormCreate() override { ++Creates; }
    void FormShow() override
    {
        // Counted before the throw, so a failing show counts too.
        ++Shows;
        if (FailShow) {
            throw std::runtime_error("Нет файла задачи");
        }
    }
    void FormClose(TCloseAction& Action) override
    {
        if (FailClose) {
            throw std::runtime_error("Не удалось сохранить");
        }
        Action = Answer;
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = TForm::CreateForm<TCountingForm>();
        Form->SetFixedClientSize(200, 100);
    }

    testkit::TScriptedAnswers Answers;
    std::unique_ptr<TCountingForm> Form;
};

TEST_F(FormTest, FormCreateRunsOnceAndFormShowEachTimeTheFormIsShown)
{
    Form->RunFormCreate();
    EXPECT_EQ(Form->Creates, 1);
    Form->Show();
    Form->Hide();
    Form->Show();
    EXPECT_EQ(Form->Shows, 2);
    EXPECT_TRUE(Form->Visible());
}

TEST_F(FormTest, AFailingFormShowIsReportedAndTheFormShownAllTheSame)
{
    Form->FailShow = true;
    Form->Show();
    EXPECT_TRUE(Form->Visible());
    // The box ends the exception's text with a full stop that the thrown message lacks.
    EXPECT_EQ(Answers.AskedTexts(), std::vector<QString>{"Нет файла задачи."});
}

TEST_F(FormTest, FormCloseDecidesWhatClosingDoes)
{
    Form->Show();
    Form->Answer = caNone;
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->Visible());

    // The hook now throws before it sets any action; a form that could not save must stay open.
    Form->FailClose = true;
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->Visible());
    EXPECT_EQ(Answers.AskedTexts(), std::vector<QString>{"Не удалось сохранить."});

    Form->FailClose = false;
    Form->Answer = caHide;
    EXPECT_TRUE(Form->close());
    EXPECT_FALSE(Form->Visible());
}

TEST_F(FormTest, TheFirstShowPlacesTheFormInTheCentreOfTheWorkArea)
{
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get(), testkit::WaitLimitMs));
    const QRect area = Form->screen()->availableGeometry();
    // Halving odd sizes can move the centre by a pixel each way, hence the 2.
    EXPECT_LE((Form->geometry().center() - area.center()).manhattanLength(), 2);
    EXPECT_EQ(Form->size(), QSize(200, 100));
    EXPECT_TRUE(Form->IsFixedSize());
}

} // namespace
} // namespace vorsinta
