#pragma once

#include "grid/StGColl.h"
#include "platform/BitBtn.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <memory>
#include <vector>

namespace vorsinta::bench {

// A grid's cell as drawn.
struct TShownCell {
    QString Text;
    QColor Background;
};

// What a page's text widgets and grids show at one moment: a text per text widget, a table
// of cells per grid, in the order of TPlainCopy's widgets.
struct TShownTexts {
    std::vector<QString> Texts;
    std::vector<std::vector<std::vector<TShownCell>>> Cells; // per grid, per row, per column
};

// A window of plain Qt widgets in the places, sizes and fonts of a page's visible widgets,
// which can show what the page shows: the baseline of doing the same visible work with the
// toolkit alone. Made once from the page shown; the page is not touched afterwards except by
// Take.
class TPlainCopy {
public:
    explicit TPlainCopy(QWidget* page)
    {
        Window.resize(page->size());
        Window.setFont(page->font());
        Window.setPalette(page->palette());
        Window.setAutoFillBackground(page->autoFillBackground());
        CopyChildren(page, page);
    }

    // What the page shows now.
    TShownTexts Take() const
    {
        TShownTexts shown;
        for (const TCopied& copied : FTexts)
            shown.Texts.push_back(TextOf(copied.Source));
        for (const TCopiedGrid& grid : FGrids) {
            auto& rows = shown.Cells.emplace_back();
            for (int row = 0; row < grid.Source->RowCount(); ++row) {
                auto& cells = rows.emplace_back();
                for (int col = 0; col < grid.Source->ColCount(); ++col)
                    cells.push_back({grid.Source->DrawnText(col, row), Background(grid, col, row)});
            }
        }
        return shown;
    }

    // Shows the texts, setting only those that differ from what the copy shows.
    void Show(const TShownTexts& shown)
    {
        for (std::size_t i = 0; i < FTexts.size(); ++i) {
            if (TextOf(FTexts[i].Copy) != shown.Texts[i])
                SetTextOf(FTexts[i].Copy, shown.Texts[i]);
        }
        for (std::size_t g = 0; g < FGrids.size(); ++g) {
            QTableWidget* table = FGrids[g].Copy;
            const auto& rows = shown.Cells[g];
            table->setRowCount(static_cast<int>(rows.size()));
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int col = 0; col < table->columnCount(); ++col) {
                    const TShownCell& cell =
                        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                    QTableWidgetItem* item = table->item(row, col);
                    if (!item) {
                        item = new QTableWidgetItem(cell.Text);
                        item->setBackground(cell.Background);
                        table->setItem(row, col, item);
                    } else if (item->text() != cell.Text) {
                        item->setText(cell.Text);
                    }
                }
            }
        }
    }

    QWidget Window;

private:
    struct TCopied {
        QWidget* Source;
        QWidget* Copy;
    };
    struct TCopiedGrid {
        const TStringGrid* Source;
        QTableWidget* Copy;
    };

    // The fixed cells' colour, or the one the collection grid gives the cell.
    static QColor Background(const TCopiedGrid& grid, int col, int row)
    {
        const TStringGrid* source = grid.Source;
        if (row < source->FixedRows() || col < source->FixedCols())
            return ColorToQColor(source->FixedColor());
        auto* collection = dynamic_cast<TStGCollect*>(const_cast<TStringGrid*>(source));
        if (collection && collection->AsColorBkXE())
            return ColorToQColor(collection->AsColorBkXE()(collection, col, row));
        return ColorToQColor(source->Color());
    }

    static QString TextOf(const QWidget* widget)
    {
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
            return text->toPlainText();
        return static_cast<const QLabel*>(widget)->text();
    }

    static void SetTextOf(QWidget* widget, const QString& shown)
    {
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            text->setPlainText(shown);
        else
            static_cast<QLabel*>(widget)->setText(shown);
    }

    // Copies the visible children of parent, each at its place in the page.
    void CopyChildren(QWidget* page, QWidget* parent)
    {
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(page) && !Copy(page, child))
                CopyChildren(page, child);
        }
    }

    // A copy of the widget when plain Qt has one of its kind; false to copy its children
    // instead.
    bool Copy(QWidget* page, QWidget* source)
    {
        QWidget* copy = nullptr;
        if (const auto* grid = dynamic_cast<const TStringGrid*>(source)) {
            auto* table = new QTableWidget(0, grid->ColCount(), &Window);
            table->horizontalHeader()->hide();
            table->verticalHeader()->hide();
            table->verticalHeader()->setMinimumSectionSize(0);
            table->verticalHeader()->setDefaultSectionSize(grid->DefaultRowHeight() +
                                                           grid->GridLineWidth());
            table->setTextElideMode(Qt::ElideNone);
            for (int col = 0; col < grid->ColCount(); ++col)
                table->setColumnWidth(col, grid->ColWidths(col));
            FGrids.push_back({grid, table});
            copy = table;
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(source)) {
            auto* plain = new QPlainTextEdit(&Window);
            plain->setReadOnly(text->isReadOnly());
            plain->setVerticalScrollBarPolicy(text->verticalScrollBarPolicy());
            plain->setHorizontalScrollBarPolicy(text->horizontalScrollBarPolicy());
            plain->setLineWrapMode(text->lineWrapMode());
            FTexts.push_back({source, plain});
            copy = plain;
        } else if (const auto* label = qobject_cast<const QLabel*>(source)) {
            auto* plain = new QLabel(&Window);
            plain->setAlignment(label->alignment());
            plain->setPixmap(label->pixmap());
            if (label->pixmap().isNull())
                FTexts.push_back({source, plain});
            copy = plain;
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(source)) {
            auto* plain = new QPushButton(button->icon(), button->text(), &Window);
            plain->setCheckable(button->isCheckable());
            plain->setChecked(button->isChecked());
            if (const auto* bitButton = dynamic_cast<const TBitBtn*>(button);
                bitButton && bitButton->Layout() == TGlyphLayout::Right)
                plain->setLayoutDirection(Qt::RightToLeft); // the glyph after the caption
            copy = plain;
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(source)) {
            auto* plain = new QTabBar(&Window);
            for (int tab = 0; tab < tabs->count(); ++tab)
                plain->addTab(tabs->tabText(tab));
            plain->setCurrentIndex(tabs->currentIndex());
            copy = plain;
        } else if (const auto* box = qobject_cast<const QGroupBox*>(source)) {
            auto* plain = new QGroupBox(box->title(), &Window);
            plain->setFont(source->font());
            plain->setGeometry(QRect(source->mapTo(page, QPoint(0, 0)), source->size()));
            return false; // its children are copied on top of it
        } else if (const auto* frame = qobject_cast<const QFrame*>(source);
                   frame &&
                   (frame->frameShape() != QFrame::NoFrame || frame->autoFillBackground())) {
            auto* plain = new QFrame(&Window);
            plain->setFrameShape(frame->frameShape());
            plain->setFrameShadow(frame->frameShadow());
            plain->setAutoFillBackground(frame->autoFillBackground());
            plain->setBackgroundRole(frame->backgroundRole());
            plain->setGeometry(QRect(source->mapTo(page, QPoint(0, 0)), source->size()));
            return false; // its children are copied on top of it
        } else {
            return false;
        }
        copy->setFont(source->font());
        copy->setGeometry(QRect(source->mapTo(page, QPoint(0, 0)), source->size()));
        return true;
    }

    std::vector<TCopied> FTexts;
    std::vector<TCopiedGrid> FGrids;
};

} // namespace vorsinta::bench
