/*
 * Builds the ordered list of help folders and turns a view name and page caption into a topic
 * name. Neither function checks that a folder or text exists.
 */
#include "editor/HelpTopics.h"

#include <QCoreApplication>

#include <cctype>
#include <cstdlib>

namespace editor {

std::vector<std::filesystem::path> HelpFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* given = std::getenv("LUMORA_HELP_DIR"); given != nullptr && *given != '\0') {
        folders.emplace_back(given);
    }
    // The program's folder is known only once the application object exists; before that, these
    // two entries are left out.
    if (QCoreApplication::instance() != nullptr) {
        const QByteArray dir = QCoreApplication::applicationDirPath().toUtf8();
        const std::filesystem::path program(std::string(dir.constData(), dir.size()));
        folders.push_back(program.parent_path() / "share" / "lumora" / "help");
        folders.push_back(program / "help");
    }
    folders.emplace_back(LUMORA_SOURCE_HELP_DIR);
    return folders;
}

std::string PageHelpTopic(const std::string& view, const std::string& pageCaption) {
    std::string caption;
    for (char c : pageCaption) {
        if (c != '&') {
            caption += c;
        }
    }
    // Every second-dimension table is "2D-" and its number.
    if (caption.rfind("2D-", 0) == 0 && caption.size() > 3 &&
        caption.find_first_not_of("0123456789", 3) == std::string::npos) {
        // A bare "2D-" or a caption like "2D-3a" doesn't get here and keeps its own topic.
        caption = "2D Table";
    }
    std::string topic = view;
    // Starting with a gap puts a hyphen after the view; a run of other characters gives one
    // hyphen, and a trailing run none.
    bool gap = true;
    for (unsigned char c : caption) {
        if (std::isalnum(c) != 0) {
            if (gap) {
                topic += '-';
                gap = false;
            }
            topic += static_cast<char>(std::tolower(c));
        } else {
            gap = true;
        }
    }
    return topic;
}

} // namespace editor
