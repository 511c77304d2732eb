/*
 * Turns clicks and keys into undo or redo, either of the line edit being typed in or of the
 * followed history. Each handler asks FocusedEditor first and goes to Act only when there is no
 * such editor; Act writes a pending change if there is one and then calls TUndoStacks. Refresh
 * works out the buttons' state and hints from the followed stack and the pending step, and is
 * connected to that stack's index changes. Until Follow is called, both buttons stay disabled and
 * Act does nothing.
 */
#include "pages/UndoButtons.h"

#include "pages/UndoStacks.h"
#include "pages/UndoTexts.h"
#include "platform/Application.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <functional>

namespace vorsinta {

namespace {

// The style's standard icon stands in when the desktop's theme has no icon of that name. The
// button starts disabled; Refresh decides when it can be used.
QPushButton* MakeButton(QWidget* parent, const QString& text, const char* themeIcon,
                        QStyle::StandardPixmap fallback)
{
    auto* button = new QPushButton(
        QIcon::fromTheme(QString::fromLatin1(themeIcon), parent->style()->standardIcon(fallback)),
        text, parent);
    button->setEnabled(false);
    // A click leaves the focus where it was: in a cell's editor, the edit stays open.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The platform's keys for the command, with the ones the hints name.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey command, QList<QKeySequence> named)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(command)) {
        // Where the platform itself binds Ctrl+Z to undo, the list still holds that key once.
        if (!named.contains(key)) {
            named.append(key);
        }
    }
    return named;
}

void AddShortcut(QWidget* page, const QList<QKeySequence>& keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(page);
    shortcut->setKeys(keys);
    // The keys work while the focus is on the page or on a child of it, such as a cell's editor,
    // and leave other pages alone.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, page,
                     [action = std::move(action)] { Guarded(action); });
}

// The line edit of the page that has the focus, if one has.
QLineEdit* FocusedEditor(QWidget* page)
{
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // A focused line edit outside the page does not count, so its typing is not touched from here.
    return editor != nullptr && page->isAncestorOf(editor) ? editor : nullptr;
}

} // namespace

TUndoButtons::TUndoButtons(TUndoStacks& stacks, QWidget* page, TLayout layout, QWidget* parent)
    : QWidget(parent != nullptr ? parent : page), FStacks(stacks),
      FUndo(MakeButton(this, tr("Отменить"), "edit-undo", QStyle::SP_ArrowBack)),
      FRedo(MakeButton(this, tr("Вернуть"), "edit-redo", QStyle::SP_ArrowForward))
{
    // The two layout classes do not convert to each other, so one branch is cast to give the
    // expression their common base type.
    auto* box = layout == TLayout::Column ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                          : new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {FUndo, FRedo}) {
        if (layout == TLayout::Icons) {
            // The name has to be taken before the next line empties the text.
            button->setAccessibleName(button->text());
            button->setText({});
        }
        box->addWidget(button);
    }
    connect(FUndo, &QPushButton::clicked, this, [this, page] {
        Guarded([this, page] {
            if (QLineEdit* editor = FocusedEditor(page)) {
                // A click repeats until the editor has nothing left to undo, while the key handler
                // below takes back one editor step at a time.
                while (editor->isUndoAvailable()) {
                    editor->undo();
                }
            } else {
                Act(true);
            }
        });
    });
    connect(FRedo, &QPushButton::clicked, this, [this, page] {
        Guarded([this, page] {
            if (QLineEdit* editor = FocusedEditor(page)) {
                while (editor->isRedoAvailable()) {
                    editor->redo();
                }
            } else {
                Act(false);
            }
        });
    });
    AddShortcut(page, KeysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
                [this, page] {
                    if (QLineEdit* editor = FocusedEditor(page)) {
                        editor->undo();
                    } else {
                        Act(true);
                    }
                });
    AddShortcut(page,
                KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                            QKeySequence(Qt::CTRL | Qt::Key_Y)}),
                [this, page] {
                    if (QLineEdit* editor = FocusedEditor(page)) {
                        editor->redo();
                    } else {
                        Act(false);
                    }
                });
    // No history is followed yet, so this sets the hints for nothing to undo or redo.
    Refresh();
}

void TUndoButtons::Follow(TProblemHistory& history)
{
    // Without this, the stack of the history shown before would go on calling Refresh, and
    // following the same history twice would connect it twice.
    disconnect(FFollowing);
    FHistory = &history;
    FFollowing =
        connect(&FStacks.StackOf(history), &QUndoStack::indexChanged, this, [this] { Refresh(); });
    Refresh();
}

QString TUndoButtons::PendingDescription() const
{
    // A page that never set a pending step has an empty function here, and calling that would
    // throw.
    return FPending.Description ? FPending.Description() : QString();
}

// A pending change is the newest: there is nothing to redo before it is undone.
void TUndoButtons::Act(bool undo)
{
    if (FHistory == nullptr) {
        return;
    }
    const bool pending = !PendingDescription().isEmpty();
    if (pending && !undo) {
        return;
    }
    // Writing comes first so that the change is the newest step when the undo runs. With three
    // steps and a pending delete, Write makes the delete the fourth, and the undo takes back that
    // one and leaves the three.
    if (pending) {
        FPending.Write();
    }
    undo ? FStacks.Undo(*FHistory, this) : FStacks.Redo(*FHistory, this);
    Refresh(); // a refused undo may have cleared the history
}

void TUndoButtons::Refresh()
{
    const QUndoStack* stack = FHistory != nullptr ? &FStacks.StackOf(*FHistory) : nullptr;
    const QString pending = stack != nullptr ? PendingDescription() : QString();
    // A pending change can be undone even when the stack is empty, and it blocks redo even when
    // the stack has undone entries. This matches what Act accepts.
    const bool canUndo = stack != nullptr && (stack->canUndo() || !pending.isEmpty());
    const bool canRedo = stack != nullptr && stack->canRedo() && pending.isEmpty();
    FUndo->setEnabled(canUndo);
    FRedo->setEnabled(canRedo);
    // stack is read only when canUndo holds and nothing is pending, which implies that it is not
    // null; canRedo gives the same guarantee below.
    FUndo->setToolTip(!canUndo            ? NothingToUndoHint()
                      : pending.isEmpty() ? UndoHint(stack->undoText())
                                          : UndoHint(pending));
    FRedo->setToolTip(canRedo ? RedoHint(stack->redoText()) : NothingToRedoHint());
}

} // namespace vorsinta
