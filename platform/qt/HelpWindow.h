// The help window: the text of a help topic, read from the help folders
// (one file a topic, "<topic>.md" in Markdown), in a scrollable window
// titled with the topic's title. A topic without a text says so. The window
// is not modal: the person reads it beside the page it explains.
#pragma once

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QTextBrowser;

namespace qtui {

class HelpWindow final : public QDialog {
public:
    HelpWindow();

    // Where the topics' files are looked for, first folder first.
    void SetFolders(std::vector<std::filesystem::path> folders);
    const std::vector<std::filesystem::path>& Folders() const { return m_folders; }

    // Shows the topic's text under its title (the text's first line when
    // it is a heading, "# Title", else the title given); false (and a plain
    // line saying so) when no folder has a text for it.
    bool ShowTopic(const std::string& topic, const QString& title);
    // A request of win::WinHelp: HELP_CONTEXT shows the topic of that
    // context in the help file ("Inlets.HLP" 27: "inlets-27"), the contents
    // and the index show the file's contents ("inlets-contents"); HELP_QUIT
    // closes.
    void ShowRequest(const std::string& file, unsigned command, std::uintptr_t topic);

    // The topic shown last, its title and its text as a person reads it.
    const std::string& Topic() const { return m_topic; }
    QString Title() const;
    QString Text() const;

    // The file of a topic in the folders; empty when none has one.
    std::filesystem::path FileOf(const std::string& topic) const;
    // The topic of a context in a help file: the file's name without its
    // extension, in lower case, then the context.
    static std::string ContextTopic(const std::string& file, std::uintptr_t context);

private:
    std::vector<std::filesystem::path> m_folders;
    std::string m_topic;
    QLabel* m_title;
    QTextBrowser* m_text;
};

} // namespace qtui
