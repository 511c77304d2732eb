// Start-up, the introduction page and the moves between it and the problems page, driven by
// clicks in a fresh current directory.
#include "app/StartUp.h"

#include "app/FormInit.h"
#include "app/IntroPicture.h"
#include "app/Pages.h"
#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/PageWidgets.h"
#include "pages/Sol2010.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "storage/ComUnit.h"
#include "testkit/gui/GuiDriver.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vorsinta {
namespace {

namespace fs = std::filesystem;
using testkit::Activate;
using testkit::TScriptedAnswers;
using testkit::TWorkFolder;

// Each test gets its own folder, scripted answers and set of pages. The members' declaration order
// is also their construction order: StartUp derives its paths from the current directory, so
// Folder must already be in place when Pages is initialised. Destruction runs the other way, so
// the pages go while the folder and the answers still exist.
class StartUpTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed. The pages are hidden, not closed, because close() on
    // the introduction page asks the exit question.
    void TearDown() override
    {
        Pages->FormInit->Hide();
        Pages->FormListProblem->Hide();
        Pages->FormListAlt->Hide();
    }

    TWorkFolder Folder;
    TScriptedAnswers Answers;
    std::unique_ptr<TPages> Pages = StartUp(*qApp);
};

TEST_F(StartUpTest, PagesAreCreatedHiddenWithTitlesAndPathsFromTheCurrentDirectory)
{
    EXPECT_EQ(TApplication::Title(), QStringLiteral("Ворсинта "));
    // Qt's own texts (standard buttons, an edit box's menu) are Russian.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(Pages->FormInit->Caption(),
              QStringLiteral("Ворсинта Трамель 2020   | программа для поддержки принятия решений"));
    EXPECT_EQ(Pages->FormListProblem->Caption(),
              QStringLiteral("Ворсинта Трамель 2020   | список задач"));
    EXPECT_FALSE(Pages->FormInit->isVisible());
    EXPECT_FALSE(Pages->FormListProblem->isVisible());

    // Both paths are globals that start-up fills in from the current directory. They name the
    // default problem before anything is opened, so CurrentProblem is still null and no folder
    // exists yet.
    EXPECT_EQ(DataFolder, fs::current_path() / "DAT");
    EXPECT_EQ(CurrentProblemPath, fs::current_path() / "DAT" / "Задача.vrz");
    EXPECT_EQ(CurrentProblem, nullptr);
    EXPECT_FALSE(fs::exists(DataFolder)) << "the folder is made when the problems page shows";
}

// The program's own start-up shows its first page before the others are created; they are
// created, hidden and linked, as soon as it has been painted, and nothing is made on the disk.
TEST(StartUpIntroductionFirstTest, TheOtherPagesFollowTheFirstPaint)
{
    const TWorkFolder folder;
    const TScriptedAnswers answers;
    const std::unique_ptr<TPages> pages = StartUpIntroductionFirst(*qApp);
    // No event has been processed since start-up, so the first paint cannot have happened and the
    // check does not depend on timing.
    EXPECT_EQ(pages->FormListProblem, nullptr);
    EXPECT_EQ(pages->FormInit->Links.Next, nullptr);
    pages->FormInit->Show();
    // qWaitFor keeps the event loop running, which lets the paint and the creation that follows it
    // take place. It has to be an ASSERT, as the lines below dereference the new pages.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pages->FormListProblem != nullptr; }, testkit::WaitLimitMs))
        << "the other pages are created once the first page is painted";
    EXPECT_EQ(pages->FormInit->Links.Next, pages->FormListProblem.get());
    EXPECT_EQ(pages->FormListQuality->Links.Next, pages->FormSol2010.get());
    // The pages have different classes, so the list's element type is spelled out; it could not be
    // deduced from the pointers.
    for (const TForm* page : std::initializer_list<const TForm*>{
             pages->FormListProblem.get(), pages->FormListAlt.get(), pages->FormListQuality.get(),
             pages->FormSol2010.get()}) {
        EXPECT_FALSE(page->isVisible());
    }
    EXPECT_FALSE(fs::exists(DataFolder)) << "the folder is made when the problems page shows";
    EXPECT_TRUE(answers.Asked().empty());
    // These tests do not use the fixture, so they hide the page they showed themselves.
    pages->FormInit->Hide();
}

// Leaving the introduction before it was ever painted still reaches the problems page.
TEST(StartUpIntroductionFirstTest, ContinueBeforeTheFirstPaintCreatesTheOtherPages)
{
    const TWorkFolder folder;
    const TScriptedAnswers answers;
    const std::unique_ptr<TPages> pages = StartUpIntroductionFirst(*qApp);
    // Called directly, with no event loop run in between, so the missing pages have to be created
    // within this call and not by a later paint.
    pages->FormInit->NextExecute();
    ASSERT_NE(pages->FormListProblem, nullptr);
    EXPECT_TRUE(pages->FormListProblem->isVisible());
    EXPECT_TRUE(fs::is_directory(DataFolder));
    pages->FormListProblem->Hide();
}

TEST_F(StartUpTest, IntroductionPageShowsItsPictureTextAndButton)
{
    TFormInit& page = *Pages->FormInit;
    EXPECT_TRUE(page.IsFixedSize());
    // The parts add up to this size: the text ends at 280 + 504 = 784 across, and the panel at 511
    // + 50 = 561 down.
    EXPECT_EQ(page.size(), QSize(784, 561));
    EXPECT_FALSE(page.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(page.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // The picture is 285 wide while the text starts at 280, so the two overlap by 5 pixels.
    EXPECT_EQ(page.Image1->geometry(), QRect(0, 0, 285, 347));
    // QImage's comparison also takes the pixel format into account, and a pixmap may hold its
    // image in another one. Without the conversion equal pictures could compare as different.
    EXPECT_EQ(page.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB888),
              DrawIntroPicture());
    EXPECT_EQ(page.MemoInf->geometry(), QRect(280, 0, 504, 511));
    EXPECT_TRUE(page.MemoInf->isReadOnly());
    const QStringList lines{
        "\"Ворсинта Трамель 2020\" - персональная система ",
        "поддержки принятия решений.",
        "",
        "",
        "    Программа \"Ворсинта\" поможет Вам выбрать один из нескольких ",
        "альтернативных вариантов действий. Классический пример подобного ",
        "выбора, выбор \"доброго молодца\" на развилке трех  дорог : на лево ",
        "пойдешь - ..., на право пойдешь - ..., прямо пойдешь - ... . ",
        "    Современный пример подобного выбора, выбор одного из нескольких ",
        "вариантов покупки квартиры или дома, что лучше купить маленькую ",
        "квартиру в центре или большую далеко от центра, или лучше купить ",
        "\"домик в деревне\" ? Другие примеры подобного выбора : выбор машины, ",
        "выбор жениха или невесты, выбор банка для вложения денег и т.д. и т.п. ",
        "Если перед Вами стоит подобная проблема - нажимайте кнопку ",
        "\"Продолжить\".  ",
    };
    EXPECT_EQ(page.MemoInf->toPlainText().split(QLatin1Char('\n')), lines);
    EXPECT_EQ(testkit::AccessibleName(page.MemoInf), QStringLiteral("Описание программы"));
    // 15 pixels high in the old typeface; a wider one is made smaller until no line wraps.
    const QFont font = page.MemoInf->font();
    EXPECT_LE(font.pixelSize(), 15);
    EXPECT_GE(font.pixelSize(), 12);
    page.Show();
    // The width left for a line is the viewport's less the document margin on both sides. It is
    // measured only after Show(), when the page has its final layout.
    const int textWidth = page.MemoInf->viewport()->width() -
                          2 * static_cast<int>(page.MemoInf->document()->documentMargin());
    for (const QString& line : lines) {
        // The comparison is strict: a line exactly as wide as the space counts as one that does
        // not fit, and the search for a larger size below uses the same limit.
        EXPECT_LT(QFontMetrics(font).horizontalAdvance(line), textWidth) << line.toStdString();
    }
    // And the largest such size: one pixel more and a line would wrap.
    if (font.pixelSize() < 15) {
        // At 15 the size is at its upper limit and there is nothing larger to try. At 13, say, at
        // least one line has to reach textWidth when measured at 14.
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return QFontMetrics(larger).horizontalAdvance(line) >= textWidth;
        })) << "the text could be larger";
    }

    EXPECT_EQ(page.Panel1->geometry(), QRect(0, 511, 784, 50));
    EXPECT_EQ(page.ButNext->geometry(), QRect(648, 8, 100, 25));
    EXPECT_EQ(page.ButNext->text(), QStringLiteral("Продолжить"));
    EXPECT_EQ(page.ButNext->Layout(), TGlyphLayout::Right);
}

TEST_F(StartUpTest, IntroPictureIsOfTheIntroductionsSizeIn24BitColour)
{
    const QImage picture = DrawIntroPicture();
    EXPECT_EQ(picture.size(), QSize(285, 347));
    EXPECT_EQ(picture.depth(), 24);
    // A picture, not a flat fill: the sky above differs from the road below.
    EXPECT_NE(picture.pixel(142, 5), picture.pixel(142, 340));
}

// The pages' font leaves out only the typefaces that are not installed: it is drawn in the
// typeface that the whole list of preference would give.
TEST_F(StartUpTest, PageFontIsTheTypefaceTheFullListOfPreferenceGives)
{
    QFont full;
    full.setFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans", "Sans Serif"});
    full.setStyleHint(QFont::SansSerif);
    for (const int pixelSize : {11, 13, 15}) {
        full.setPixelSize(pixelSize);
        const QFontInfo page(PageFont(pixelSize));
        // QFontInfo gives the typeface actually used, not the one asked for, so the test holds
        // whichever of the listed families are installed.
        EXPECT_EQ(page.family(), QFontInfo(full).family()) << pixelSize;
        EXPECT_EQ(page.pixelSize(), pixelSize);
    }
}

TEST_F(StartUpTest, ContinueOpensCurrentProblemAndShowsTheProblemsPage)
{
    Pages->FormInit->Show();
    ASSERT_TRUE(Activate(Pages->FormInit.get()));
    QTest::mouseClick(Pages->FormInit->ButNext, Qt::LeftButton);

    ASSERT_NE(CurrentProblem, nullptr);
    EXPECT_EQ(CurrentProblem->FileName(), DataFolder / "Задача.vrz");
    EXPECT_FALSE(Pages->FormInit->isVisible());
    EXPECT_TRUE(Pages->FormListProblem->isVisible());
    EXPECT_TRUE(fs::is_directory(DataFolder));
    // Showing the problems page makes the folder, but a problem that has no file yet is opened in
    // memory only.
    EXPECT_FALSE(fs::exists(DataFolder / "Задача.vrz")) << "opening writes nothing";
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(StartUpTest, BackAndOnAgainOpensTheProblemChosenLastAndListsTheFolderAfresh)
{
    Folder.Put({"Дача.vrz", "Дом.vrz"});
    TFormListProblem& problems = *Pages->FormListProblem;
    Pages->FormInit->Show();
    QTest::mouseClick(Pages->FormInit->ButNext, Qt::LeftButton);
    ASSERT_TRUE(problems.isVisible());
    // Indexes count from 0 and the list is sorted by name, so 1 is "Дом", after "Дача".
    problems.StGList->GoToInd(1);
    QTest::mouseClick(problems.ButNext, Qt::LeftButton);
    EXPECT_EQ(CurrentProblemPath, DataFolder / "Дом.vrz");
    ASSERT_TRUE(Pages->FormListAlt->isVisible());
    EXPECT_FALSE(problems.isVisible());

    QTest::mouseClick(Pages->FormListAlt->ButPrev, Qt::LeftButton);
    ASSERT_TRUE(problems.isVisible());
    QTest::mouseClick(problems.ButPrev, Qt::LeftButton);
    EXPECT_TRUE(Pages->FormInit->isVisible());
    EXPECT_FALSE(problems.isVisible());

    // Added while the problems page is hidden. "Авто" sorts first and moves "Дом" from index 1 to
    // 2, so the checks below show that the choice is kept by path and not by position, and that
    // the folder is read again.
    Folder.Put({"Авто.vrz"});
    QTest::mouseClick(Pages->FormInit->ButNext, Qt::LeftButton);
    ASSERT_NE(CurrentProblem, nullptr);
    EXPECT_EQ(CurrentProblem->FileName(), DataFolder / "Дом.vrz");
    ASSERT_EQ(problems.StGList->Count(), 3);
    EXPECT_EQ(problems.ListItem(0)->Name, "Авто");
}

TEST_F(StartUpTest, ExitQuestionOnTheIntroductionPage)
{
    TFormInit& page = *Pages->FormInit;
    page.Show();
    // No answer is queued, so the question gets its default, No. The page then refuses the close
    // event, and close() returns false.
    EXPECT_FALSE(page.close());
    EXPECT_TRUE(page.isVisible());
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text,
              QStringLiteral("Закончить работу с программой \"Ворсинта\" ?"));
    EXPECT_EQ(Answers.Asked()[0].DefaultButton, TMsgAnswer::No);

    Answers.Queue(TMsgAnswer::Yes);
    // The close has to happen inside exec(), because a request to quit made before the loop starts
    // would not end it. A zero timer fires once the loop is running.
    QTimer::singleShot(0, &page, [&page] { page.close(); });
    // A loop that is not ended by the answer gives up after a while with another code.
    QTimer::singleShot(testkit::WaitLimitMs, qApp, [] { QCoreApplication::exit(99); });
    // Any code but 99 means that the answer Yes ended the loop, not the time limit. The second
    // question shows that the earlier No was not remembered.
    EXPECT_NE(QApplication::exec(), 99);
    EXPECT_EQ(Answers.Asked().size(), 2u);
}

} // namespace
} // namespace vorsinta
