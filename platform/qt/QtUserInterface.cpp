/*
 * Shows the window system's message boxes and modal dialogs as Qt widgets and holds the caller
 * until the person is done. Both paths note the interruption with the backend, find an owner
 * widget, run a nested event loop, activate the owner again and queue a focus sync. Widgets may be
 * destroyed while that loop runs, so the ones needed afterwards are held in a QPointer.
 */
#include "platform/qt/QtUserInterface.h"

#include "platform/qt/QtBackend.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <map>

namespace qtui {
namespace {

QMessageBox::Icon ToQtIcon(win::MessageBoxIcon icon) {
    switch (icon) {
    case win::MessageBoxIcon::Error:
        return QMessageBox::Critical;
    case win::MessageBoxIcon::Question:
        return QMessageBox::Question;
    case win::MessageBoxIcon::Warning:
        return QMessageBox::Warning;
    case win::MessageBoxIcon::Information:
        return QMessageBox::Information;
    case win::MessageBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole RoleOf(int answer) {
    switch (answer) {
    case win::IDOK:
        return QMessageBox::AcceptRole;
    case win::IDYES:
        return QMessageBox::YesRole;
    case win::IDNO:
        return QMessageBox::NoRole;
    case win::IDCANCEL:
    case win::IDABORT:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

// The widget a box or dialog belongs to: the top window of its owner's
// widget, else the window the person works in.
QWidget* OwnerWidget(QtBackend& backend, win::HWND owner) {
    // An owner with no visible widget gives way to its nearest ancestor that has one, and a null
    // owner goes straight to the fallbacks.
    for (win::HWND w = owner; w; w = win::GetParent(w)) {
        if (QWidget* widget = backend.WidgetFor(w); widget != nullptr && widget->isVisible()) {
            return widget->window();
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

} // namespace

int QtUserInterface::ShowMessageBox(const win::MessageBoxRequest& request) {
    m_backend.NoteInterruption();
    QPointer<QWidget> owner = OwnerWidget(m_backend, request.owner);
    QMessageBox box(ToQtIcon(request.icon), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::NoButton, owner);
    box.setObjectName("lumoraMessageBox");
    // Message text that happens to contain markup, such as "<b>", is shown as typed.
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, int> answers;
    QPushButton* cancel = nullptr;
    for (const int answer : request.buttons) {
        QPushButton* button =
            box.addButton(QString::fromStdString(win::ButtonCaption(answer)), RoleOf(answer));
        answers[button] = answer;
        if (answer == request.defaultButton) {
            box.setDefaultButton(button);
        }
        // Escape answers Cancel, or OK when that is the only button. For other sets, such as Yes
        // and No, the choice is left to Qt.
        if (answer == win::IDCANCEL || (request.buttons.size() == 1 && answer == win::IDOK)) {
            cancel = button;
        }
    }
    if (cancel != nullptr) {
        box.setEscapeButton(cancel);
    }
    box.exec();
    // The person is back in the window the box belongs to.
    if (owner) {
        owner->activateWindow();
    }
    m_backend.QueueFocusSync();
    // A clicked button that is not in the map, null included, counts as the default answer.
    const auto it = answers.find(box.clickedButton());
    return it != answers.end() ? it->second : request.defaultButton;
}

void QtUserInterface::RunModal(win::HWND dialog) {
    m_backend.NoteInterruption();
    QPointer<QWidget> widget = m_backend.WidgetFor(dialog);
    if (!widget) {
        return; // nothing on the screen to work in: the run is cancelled
    }
    QPointer<QWidget> owner = OwnerWidget(m_backend, win::GetParent(dialog));
    if (owner != nullptr && owner != widget && widget->parentWidget() == nullptr) {
        // Without the Dialog flag a widget that gets a parent would be embedded in it instead of
        // staying a window of its own.
        widget->setParent(owner, widget->windowFlags() | Qt::Dialog);
    }
    // Qt applies a changed modality only when the widget is next shown, so a visible one has to be
    // hidden first.
    widget->hide();
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    widget->raise();
    widget->activateWindow();
    if (QWidget* focus = m_backend.WidgetFor(win::GetFocus())) {
        if (focus->window() == widget) {
            focus->setFocus(Qt::OtherFocusReason);
        }
    }
    // Whatever the dialog's code posted on the way in is delivered first.
    m_backend.Settle();
    // IsWindow comes first because an event may destroy the dialog, and a dead handle must not be
    // asked whether its run has ended. The wait sleeps until events arrive instead of spinning.
    while (win::IsWindow(dialog) && !win::IsModalEnded(dialog)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        if (QCoreApplication::closingDown()) {
            break;
        }
    }
    if (widget) {
        widget->hide();
    }
    if (owner) {
        owner->activateWindow(); // back in the window the dialog came from
    }
    m_backend.QueueFocusSync();
}

} // namespace qtui
