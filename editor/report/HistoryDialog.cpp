/*
 * Lists the audit records of one method in a modal dialog, under a line that sums up the state of
 * the trail. The trail is read once, as the dialog is constructed, and the label and the table are
 * both filled from that one result. The table is a copy in text, so a record written while the
 * dialog is open does not appear.
 */
#include "editor/report/HistoryDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace report {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Leaving out the editable flag keeps the cell read-only while it can still be selected. The text
// sits at the top because the changes beside it may run over several lines. The table takes
// ownership of the item once it is set.
QTableWidgetItem* Item(const std::string& text) {
    auto* item = new QTableWidgetItem(Q(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return item;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text.empty() ? "(no field changed)" : text;
}

} // namespace

HistoryDialog::HistoryDialog(const std::string& methodPath, QWidget* parent)
    : QDialog(parent), m_Status(ReadTrailStatus(methodPath)) {
    setWindowTitle(Q("History of " + std::filesystem::path(methodPath).filename().string()));
    auto* layout = new QVBoxLayout(this);

    m_pStatus = new QLabel(Q(m_Status.m_strSummary), this);
    m_pStatus->setWordWrap(true);
    // A method without a trail keeps the plain style; the warning colour is for a trail that is
    // there and fails its check.
    if (m_Status.m_bPresent && !m_Status.m_bGood) {
        m_pStatus->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
    }
    layout->addWidget(m_pStatus);

    const std::vector<records::AuditRecord>& records = m_Status.m_Check.m_Records;
    // The headings below must stand in the order of the Column enum, whose last member gives the
    // number of columns.
    m_pTable = new QTableWidget(static_cast<int>(records.size()), ColumnCount, this);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("Record"), QStringLiteral("Time (UTC)"),
                                         QStringLiteral("Who"), QStringLiteral("Host"),
                                         QStringLiteral("Reason"), QStringLiteral("Changes")});
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setWordWrap(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        const records::AuditRecord& record = records[static_cast<std::size_t>(row)];
        m_pTable->setItem(row, Sequence, Item(std::to_string(record.m_nSequence)));
        m_pTable->setItem(row, Time, Item(record.m_strTime));
        m_pTable->setItem(row, Who, Item(record.m_strAccount));
        m_pTable->setItem(row, Host, Item(record.m_strHost));
        m_pTable->setItem(row, Reason, Item(record.m_strReason.value_or("")));
        m_pTable->setItem(row, Changes, Item(Joined(RecordChangeLines(record))));
    }
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    // Columns come first, since the height of a row depends on how its text wraps at the final
    // width.
    m_pTable->resizeColumnsToContents();
    m_pTable->resizeRowsToContents();
    layout->addWidget(m_pTable, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pClose = buttons->button(QDialogButtonBox::Close);
    // The Close button has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for the changes, never more than the screen has.
    QSize size(900, 480);
    if (const QScreen* shown =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        // With 1000 x 500 available the limit is 900 x 450, so the dialog keeps its width and
        // loses 30 units of height.
        size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

void ShowHistoryDialog(QWidget* parent, const std::string& methodPath) {
    HistoryDialog dialog(methodPath, parent);
    dialog.exec();
}

} // namespace report
