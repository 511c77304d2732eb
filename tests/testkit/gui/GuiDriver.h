#pragma once

// Helpers for tests that drive the program's windows by keys and clicks, answer its message
// boxes through the message-box seam, and give it a data folder of its own.

#include "platform/MessageBox.h"
#include "storage/ComUnit.h"
#include "testkit/TestKit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace vorsinta::testkit {

// Answers every message box in place of the user: the queued answers in turn, then the box's
// default button (No for a question, OK for a message). Every box asked is recorded.
class TScriptedAnswers {
public:
    TScriptedAnswers()
    {
        SetMessageAnswerer([this](const TMessageRequest& request) {
            FAsked.push_back(request);
            if (FQueued.empty())
                return request.DefaultButton;
            const TMsgAnswer answer = FQueued.front();
            FQueued.pop_front();
            return answer;
        });
    }
    ~TScriptedAnswers() { SetMessageAnswerer({}); }
    TScriptedAnswers(const TScriptedAnswers&) = delete;
    TScriptedAnswers& operator=(const TScriptedAnswers&) = delete;

    void Queue(TMsgAnswer answer) { FQueued.push_back(answer); }
    const std::vector<TMessageRequest>& Asked() const { return FAsked; }
    void Forget() { FAsked.clear(); }
    // The queued answers no box has taken.
    std::size_t Unused() const { return FQueued.size(); }

private:
    std::deque<TMsgAnswer> FQueued;
    std::vector<TMessageRequest> FAsked;
};

// A fresh temporary folder made the current directory, with DataFolder and
// CurrentProblemPath pointing into it as start-up would set them and no current problem
// open. The former current directory comes back at the end.
class TWorkFolder {
public:
    TWorkFolder() : FFormer(std::filesystem::current_path())
    {
        std::filesystem::current_path(FFolder.Path());
        DataFolder = FFolder.Path() / "DAT";
        CurrentProblemPath = DataFolder / "Задача.vrz";
        CurrentProblem.reset();
    }
    ~TWorkFolder()
    {
        CurrentProblem.reset();
        std::filesystem::current_path(FFormer);
    }
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;

    const std::filesystem::path& Path() const { return FFolder.Path(); }
    std::filesystem::path operator/(std::string_view name) const { return FFolder / name; }

    // Creates the data folder with these files, each holding content.
    void Put(const std::vector<std::string>& fileNames, std::string_view content = {}) const
    {
        std::filesystem::create_directories(DataFolder);
        for (const std::string& name : fileNames)
            WriteBytes(DataFolder / name, content);
    }
    static bool Has(std::string_view fileName)
    {
        return std::filesystem::exists(DataFolder / fileName);
    }

private:
    std::filesystem::path FFormer;
    TTempFolder FFolder;
};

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
