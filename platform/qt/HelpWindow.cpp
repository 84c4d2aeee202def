/*
 * Finds the Markdown text of a help topic and shows it in a reusable dialog. ShowRequest turns a
 * help file and context into a topic name; ShowTopic looks that name up through FileOf, splits off
 * the heading and fills the title label and the text browser. SetFolders has to come first,
 * because without folders no topic is found and a fallback sentence appears instead. The Close
 * button and HELP_QUIT only hide the window, so title, text and m_topic last until the next topic.
 */
#include "platform/qt/HelpWindow.h"

#include "platform/win/Help.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace qtui {

namespace {

QString FromPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HelpWindow::HelpWindow() : m_title(new QLabel(this)), m_text(new QTextBrowser(this)) {
    setWindowTitle("Help");
    setObjectName("lumoraHelpWindow");
    // Takes the window out of Qt's count of windows whose closing ends the application, so open
    // help does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setModal(false);
    m_title->setObjectName("lumoraHelpTitle");
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QFont big = m_title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    m_title->setFont(big);
    m_text->setObjectName("lumoraHelpText");
    // A clicked link must not load another document here: the title and m_topic would still
    // describe the old one.
    m_text->setOpenLinks(false);
    m_text->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
    // A page's worth of text, never more than the screen has room for.
    QSize size(fontMetrics().averageCharWidth() * 72, fontMetrics().height() * 30);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Each side is limited separately: a free area of 1920x1040 allows at most 1728x936.
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

void HelpWindow::SetFolders(std::vector<std::filesystem::path> folders) {
    m_folders = std::move(folders);
}

// An earlier folder overrides a later one. The error_code overload makes an unreadable folder
// count as a miss instead of throwing.
std::filesystem::path HelpWindow::FileOf(const std::string& topic) const {
    if (topic.empty()) {
        return {};
    }
    for (const std::filesystem::path& folder : m_folders) {
        std::error_code error;
        const std::filesystem::path file = folder / (topic + ".md");
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return {};
}

std::string HelpWindow::ContextTopic(const std::string& file, std::uintptr_t context) {
    std::string stem = std::filesystem::path(file).stem().string();
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return stem + "-" + std::to_string(context);
}

bool HelpWindow::ShowTopic(const std::string& topic, const QString& title) {
    m_topic = topic;
    const std::filesystem::path file = FileOf(topic);
    QFile in(FromPath(file));
    // A file that exists but cannot be opened is treated like a missing one.
    const bool found = !file.empty() && in.open(QIODevice::ReadOnly);
    QString text = found ? QString::fromUtf8(in.readAll()) : QString();
    // The text's own heading is the window's title, above the text.
    QString shown = title;
    if (text.startsWith(QStringLiteral("# "))) {
        // "# Inlets" gives the title "Inlets"; the trim also drops a carriage return, since the
        // file is read in binary.
        shown = text.section('\n', 0, 0).mid(2).trimmed();
        text = text.section('\n', 1);
    }
    m_title->setText(shown.isEmpty() ? QStringLiteral("Help") : shown);
    setWindowTitle(shown.isEmpty() ? QStringLiteral("Help") : QStringLiteral("Help - ") + shown);
    if (found) {
        m_text->setMarkdown(text);
    } else {
        m_text->setPlainText(QStringLiteral("There is no help text for %1 yet.")
                                 .arg(shown.isEmpty() ? QStringLiteral("this topic") : shown));
    }
    m_text->verticalScrollBar()->setValue(0);
    show();
    raise();
    return found;
}

void HelpWindow::ShowRequest(const std::string& file, unsigned command, std::uintptr_t topic) {
    if (command == win::HELP_QUIT) {
        hide();
        return;
    }
    const QString name = QString::fromStdString(file);
    if (command == win::HELP_CONTEXT) {
        if (!ShowTopic(ContextTopic(file, topic), {})) {
            // Replaces ShowTopic's general sentence, which had no title to name.
            m_text->setPlainText(
                QStringLiteral("Topic %1 of %2 has no help text.").arg(topic).arg(name));
        }
        return;
    }
    const std::string context = ContextTopic(file, 0);
    // Context 0 gives "inlets-0"; dropping the last character leaves "inlets-" for the suffix.
    if (!ShowTopic(context.substr(0, context.size() - 1) + "contents", {})) {
        m_text->setPlainText(QStringLiteral("%1 has no contents.").arg(name));
    }
}

QString HelpWindow::Title() const {
    return m_title->text();
}

QString HelpWindow::Text() const {
    return m_text->toPlainText();
}

} // namespace qtui
