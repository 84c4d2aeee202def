// Answers what comes up modally while a test drives real widgets: a timer
// looks for the next message box or dialog and acts on it as a person
// would, so the code under test can run its nested event loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qttest {

struct SeenBox {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons; // in the order they were added
    std::string defaultButton;
};

inline std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Waits (at most about ten seconds) for a modal widget other than `after`
// and hands it to `act`.
inline void WhenModal(std::function<void(QWidget*)> act, QWidget* after = nullptr) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act = std::move(act), after, tries, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != after && modal->isVisible()) {
            act(modal);
            *poll = nullptr; // breaks the cycle
            return;
        }
        if (++*tries < 1000) {
            QTimer::singleShot(10, *poll);
        }
    };
    QTimer::singleShot(0, *poll);
}

// Answers the next message box with the button of that caption and keeps
// what it showed.
inline void AnswerBox(const std::string& button, std::shared_ptr<SeenBox> seen = nullptr) {
    WhenModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            ADD_FAILURE() << "a dialog came up where a message box was expected";
            return;
        }
        QAbstractButton* target = nullptr;
        if (seen) {
            seen->caption = Utf8(box->windowTitle());
            seen->text = Utf8(box->text());
            seen->icon = box->icon();
            if (box->defaultButton() != nullptr) {
                seen->defaultButton = Utf8(box->defaultButton()->text());
            }
        }
        for (QAbstractButton* b : box->buttons()) {
            if (seen) {
                seen->buttons.push_back(Utf8(b->text()));
            }
            if (Utf8(b->text()).find(button) != std::string::npos ||
                Utf8(QString(b->text()).remove('&')) == button) {
                target = b;
            }
        }
        if (target == nullptr) {
            ADD_FAILURE() << "the box \"" << Utf8(box->text()) << "\" has no button " << button;
            box->reject();
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    });
}

// Makes `window` the active window, so keys reach it. The offscreen
// platform activates no window when the active one (a modal dialog) closes,
// where a window manager would give the activation back: a window shown
// and hidden again hands it on.
inline bool Activate(QWidget* window) {
    if (QApplication::activeWindow() != window) {
        QWidget probe;
        probe.show();
        probe.activateWindow();
        (void)QTest::qWaitForWindowActive(&probe);
        probe.hide();
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

} // namespace qttest
