#pragma once
// Helpers of the dialog tests: message boxes answered and recorded, a modal dialog driven from a
// timer, and pictures written for a look.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "tests/kept_for_a_look.h"

// Answers every message box with OK while alive, and keeps their texts.
class RecordedMessages {
public:
    RecordedMessages() {
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            texts.push_back(request.text);
            return MessageResult::kOk;
        });
    }
    ~RecordedMessages() { SetMessageBoxHandler(m_previous); }
    std::vector<std::string> texts;

private:
    MessageBoxHandler m_previous;
};

// Runs `drive` on the dialog of type T as soon as it is shown modally (the caller then starts it).
// A dialog that `drive` leaves open is cancelled, and the test fails, so that no test waits forever.
// The wait ends with the test that asked: a test that failed before its dialog opened leaves no driver
// behind to act, with its references gone, on a dialog of a later test.
template <class T> void WhenModal(std::function<void(T&)> drive) {
    const testing::TestInfo* asker = testing::UnitTest::GetInstance()->current_test_info();
    const auto started = asker ? asker->result()->start_timestamp() : 0;
    QTimer::singleShot(10, [drive, asker, started] {
        const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
        if (running != asker || (running && running->result()->start_timestamp() != started)) return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<T*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            drive(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
            return;
        }
        WhenModal<T>(drive);
    });
}

// Presses `key` as the keyboard does: into the open popup (a completer's), else into the focused
// widget, else into `fallback`; a key a widget leaves goes on to its parents.
inline void PressKey(QWidget* fallback, int key, const QString& text = {}) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = fallback;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Types `text` key by key, as PressKey presses them; '\b' is Backspace.
inline void TypeText(QWidget* fallback, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\b') {
            PressKey(fallback, Qt::Key_Backspace);
        } else {
            PressKey(fallback, c.toUpper().unicode(), QString(c));
        }
    }
}

// Picks a row of the searchable `list` of the shown `dialog` as the keyboard does: the dialog made the
// active window, the list reached by Tab (its row selected whole), `typed` typed, Down to the first match
// where `down`, then Enter.
inline void ChooseByTyping(QWidget& dialog, QWidget* list, const QString& typed, bool down = false) {
    dialog.activateWindow();
    QApplication::processEvents();
    list->setFocus(Qt::TabFocusReason);
    TypeText(list, typed);
    if (down) PressKey(list, Qt::Key_Down);
    PressKey(list, Qt::Key_Return);
}

// The widget as a PNG in the build folder, named `name`.png.
inline void SavePicture(QWidget& widget, const char* name) {
    widget.adjustSize();
    KeepForALook(widget.grab().toImage(), QString(name) + ".png");
}
