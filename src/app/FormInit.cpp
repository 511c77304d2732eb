/*
 * Builds the introduction page at a fixed size, with the picture on the left, the description on
 * the right and a panel with the button below. FormCreate sets the start folder, and a click on
 * the button runs NextExecute, which opens the current problem and moves on to the next page.
 */
#include "app/FormInit.h"

#include "app/IntroPicture.h"
#include "app/IntroductionText.h"
#include "pages/PageNavigation.h"
#include "pages/PageWidgets.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "storage/ComUnit.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <filesystem>

namespace vorsinta {

namespace {

constexpr int ClientWidth = 784;
constexpr int ClientHeight = 561;
constexpr int PanelHeight = 50;
// The description's size where the memo is wide enough for it; smaller where it is not.
constexpr int MemoLargestPixelSize = 15;

} // namespace

TFormInit::TFormInit(QWidget* parent) : TForm(parent)
{
    SetCaption(tr("программа для поддержки принятия решений"));
    SetFixedClientSize(ClientWidth, ClientHeight);
    setFont(PageFont(11));
    // The page is white like a sheet of paper, not grey like the list pages.
    QPalette white = palette();
    white.setColor(QPalette::Window, white.color(QPalette::Base));
    setPalette(white);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(DrawIntroPicture()));
    Image1->setGeometry(0, 0, IntroPictureWidth, IntroPictureHeight);

    MemoInf = new QPlainTextEdit(this);
    MemoInf->setObjectName(QStringLiteral("MemoInf"));
    // The memo starts at x = 784 - 504 = 280 and is 561 - 50 = 511 high, so it ends exactly where
    // the panel begins.
    MemoInf->setGeometry(ClientWidth - 504, 0, 504, ClientHeight - PanelHeight);
    MemoInf->setReadOnly(true);
    MemoInf->setAccessibleName(tr("Описание программы"));
    MemoInf->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoInf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoInf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowLinesInMemo(MemoInf, IntroductionText(), MemoLargestPixelSize);

    Panel1 = MakePanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, ClientHeight - PanelHeight, ClientWidth, PanelHeight);

    ButNext = new TBitBtn(tr("Продолжить"), TGlyph::ArrowRight, Panel1);
    ButNext->setObjectName(QStringLiteral("ButNext"));
    ButNext->SetLayout(TGlyphLayout::Right);
    // Counted from the panel's corner, as the panel is the button's parent.
    ButNext->setGeometry(648, 8, 100, 25);
    ConnectGuarded(ButNext, &QPushButton::clicked, this, [this](bool) { NextExecute(); });
}

// The widgets are children of the form or its panel, so Qt deletes them with it.
TFormInit::~TFormInit() = default;

void TFormInit::FormCreate()
{
    SetStartFolder(std::filesystem::current_path());
    // Adds to the caption set in the constructor; a second call would put the prefix there twice.
    SetCaption(TitlePrefix() + Caption());
}

void TFormInit::NextExecute()
{
    // An empty std::function throws when called, hence the test. The hook must run before
    // Links.Next is read below, because the page it leads to may be created only here.
    if (BeforeNext) {
        BeforeNext();
    }
    OpenCurrentProblem();
    MovePage(*this, Links.Next);
}

void TFormInit::FormClose(TCloseAction& Action)
{
    AskExitQuestion(this, Action);
}

} // namespace vorsinta
