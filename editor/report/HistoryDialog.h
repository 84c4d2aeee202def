// The history of a method: a dialog listing its audit trail's records (the
// sequence, when, who, on which host, the reason and the changes as the
// comparison words them) and saying whether the trail is intact or which
// record broke it.
#pragma once

#include "editor/report/TrailStatus.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

namespace report {

class HistoryDialog : public QDialog {
public:
    HistoryDialog(const std::string& methodPath, QWidget* parent = nullptr);

    // The columns of the record table.
    enum Column { Sequence, Time, Who, Host, Reason, Changes, ColumnCount };

    const TrailStatus& GetStatus() const { return m_Status; }
    QLabel* GetStatusLabel() const { return m_pStatus; }
    QTableWidget* GetTable() const { return m_pTable; }
    QPushButton* GetCloseButton() const { return m_pClose; }

private:
    TrailStatus m_Status;
    QLabel* m_pStatus = nullptr;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pClose = nullptr;
};

// Shows the history of the method at methodPath, modal, until closed.
void ShowHistoryDialog(QWidget* parent, const std::string& methodPath);

} // namespace report
