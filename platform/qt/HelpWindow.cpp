/*
 * Turns a help request into a short text and shows it in a dialog that is hidden, not destroyed,
 * between requests. ShowRequest replaces the text each time.
 */
#include "platform/qt/HelpWindow.h"

#include "platform/win/Help.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qtui {

HelpWindow::HelpWindow() : m_text(new QLabel(this)) {
    setWindowTitle("Help");
    setObjectName("lumoraHelpWindow");
    // An open help window must not keep the application running after its other windows have
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(320);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click on it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

void HelpWindow::ShowRequest(const std::string& file, unsigned command, std::uintptr_t topic) {
    if (command == win::HELP_QUIT) {
        hide();
        return;
    }
    QString what;
    if (command == win::HELP_CONTEXT) {
        what = QString("Topic %1").arg(static_cast<qulonglong>(topic));
    } else if (command == win::HELP_FINDER) {
        what = "Contents";
    } else {
        // Any other command lands here.
        what = "Index";
    }
    m_text->setText(QString("Help file: %1\n%2").arg(QString::fromStdString(file), what));
    show();
    // A window that is already visible is not brought to the front by show alone.
    raise();
}

QString HelpWindow::Text() const {
    return m_text->text();
}

} // namespace qtui
