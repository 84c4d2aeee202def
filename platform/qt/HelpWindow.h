// The help window: a small window naming the help file and topic that was
// asked for. There are no help texts to show; the window tells the person
// which topic the program would open.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;

namespace qtui {

class HelpWindow final : public QDialog {
public:
    HelpWindow();

    // Shows the topic (command as in win::WinHelp); HELP_QUIT closes.
    void ShowRequest(const std::string& file, unsigned command, std::uintptr_t topic);
    QString Text() const;

private:
    QLabel* m_text;
};

} // namespace qtui
