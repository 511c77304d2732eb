#pragma once

// Helpers for tests that drive the program's windows by keys and clicks, answer its message
// boxes through the message-box seam, and give it a data folder of its own.

#include "testkit/TestKit.h"
#include "testkit/WorkFolder.h"
#include "testkit/gui/ScriptedAnswers.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorsinta::testkit {

// Makes window the active window, so that the keyboard focus and the shortcuts work in it.
inline bool Activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window, WaitLimitMs);
}

// Types text into widget key by key. QTest knows only the keys of ASCII characters, so any
// other character (a Cyrillic letter) arrives as a key press carrying just its text, as an
// input method delivers it.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(character.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

// Types text as the user does: every character goes to the widget that has the keyboard focus
// when it is typed, so that the characters after one that opens an editor go into the editor.
inline void TypeText(const QString& text)
{
    for (const QChar character : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the focus";
        TypeText(target, QString(character));
    }
}

// Presses and releases key on the widget that has the keyboard focus.
inline void PressKey(int key)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

// What a screen reader hears of object: one of its texts, as Qt's accessibility interface gives
// it (the same interface the AT-SPI bridge reads).
inline QString AccessibleText(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(which) : QStringLiteral("<not accessible>");
}

inline QString AccessibleName(QObject* object)
{
    return AccessibleText(object, QAccessible::Name);
}

} // namespace vorsinta::testkit
