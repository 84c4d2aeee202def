// The stored form of one bed layout, the keys of its rack file, together
// with a cursor over the layout index (LayoutIndexFile.h), and the
// conversion between that form and a BedLayout.
//
// Rack file of a layout, section "Parameters":
//   Columns          number of columns, 1 to 4
//   Rows In Columns  each column's number of positions followed by a comma
//   Column1..4       each position's plate name followed by a comma; columns
//                    past "Columns" empty
//   Number Of Plates always 4; never read
//   PlateLogin1..n   for each position of column n "P," (logged in) or "0,"
// A layout read back holds one position per column, the first.
//
// A rack file this editor cannot store back without loss (its column count
// is not 1 to 4, or a column holds more than one position, or it is not a
// rack file at all) is kept as it is: WriteRecord does not overwrite it and
// DeleteRecord takes it out of the index but leaves the file, so that the
// next RebuildLayoutIndex lists it again.
//
// The cursor sees the index without the names the layout name rule refuses
// (LayoutIndexFile.h, ReadLayoutIndexNames); an index change made here
// reads and writes it under its lock and leaves such names out.
//
// Operations that touch files answer nonzero on success; a failed one leaves
// the stored data as it was (DeleteRecord: but for the index, below).
#pragma once

#include "plugin/bedlayout/BedLayout.h"

#include <array>
#include <cstdint>
#include <string>

class CBedRecordSet {
public:
    CBedRecordSet();

    std::int32_t GetColumns() const { return m_nColumns; }
    void SetColumns(std::int32_t columns) { m_nColumns = columns; }
    const std::string& GetRowsInColumns() const { return m_strRowsInColumns; }
    void SetRowsInColumns(const std::string& rows) { m_strRowsInColumns = rows; }
    // Column texts n = 1 to 4 and plate-login texts n = 1 to 5; any other n
    // reads as an empty text and sets nothing.
    std::string GetColumnText(int n) const;
    void SetColumnText(int n, const std::string& text);
    std::string GetPlateLoginText(int n) const;
    void SetPlateLoginText(int n, const std::string& text);
    // The section of the rack index file that holds the layout index.
    const std::string& GetIndexSection() const { return m_strIndexSection; }
    const BedLayout& GetLayout() const { return m_Layout; }
    void SetLayout(const BedLayout& layout) { m_Layout = layout; }
    const std::string& GetLayoutName() const { return m_strLayoutName; }
    void SetLayoutName(const std::string& name) { m_strLayoutName = name; }
    // The cursor: 1-based position in the layout index, 0 when none.
    std::int32_t GetCurrentIndex() const { return m_nCurrentIndex; }

    // Reads the rack file of the layout name into the fields; keys that are
    // missing leave the reset values (0 columns, empty texts, ",," column
    // texts). Nonzero when the file gave a column count.
    int ReadRecord();
    // Writes the fields into the rack file of the layout name. Refused for a
    // name that cannot be stored, a column count that is not 1 to 4, or a
    // rack file that is kept as it is (above).
    [[nodiscard]] int WriteRecord();

    // Move the cursor to the first, or the next (after the last: the first),
    // record of the layout index and read it. Nothing changes and 0 is
    // answered when the index is empty.
    int MoveFirst();
    int MoveNext();
    // The number of layouts in the index; 0 when it has no "Total".
    int GetRecordCount() const;
    // Removes the current record from the index and deletes its rack file
    // (unless the file is kept, above, or another index entry names it).
    // Answers 0, changing nothing, when the cursor is on no record or the
    // index cannot be written; 0 also when the rack file cannot be deleted
    // (it is out of the index then, and the next RebuildLayoutIndex lists
    // it again).
    [[nodiscard]] int DeleteRecord();
    // Registers the layout name in the index when it is not there yet, makes
    // it the current record, then WriteRecord. A name that cannot be stored
    // is refused and touches nothing.
    [[nodiscard]] int AddRecord();
    // Rebuilds the index from the rack files present, in listing order, and
    // keeps "Current Bed" when one of them has its name, else makes the
    // first of them the current bed. Files whose title cannot be stored as a
    // layout name, or equals an earlier one but for case, are left out (and
    // so never touched by a save).
    [[nodiscard]] int RebuildLayoutIndex();

    // Fills the fields with the default layout ("Four Position 96 Well
    // 700uL Plate") and builds the layout from them.
    void SetDefaultLayout();
    // Builds the layout from the fields. Answers 0, leaving the layout
    // without columns, when the column count is not 1 to 4; else 1.
    int LayoutFromRecord();
    // Builds the fields from the layout. Answers 0 when it has more than 4
    // columns (the first four are kept and the count stored as 4); else 1.
    int RecordFromLayout();
    // The plate name at a position (column and row from 1) of the fields;
    // empty unless the row is 1 and the column one of the record's.
    std::string GetPositionName(int column, int row) const;
    // Whether the fields can be stored back from a layout without loss: 1 to
    // 4 columns, each of one position.
    bool IsRecordEditable() const;

    friend bool operator==(const CBedRecordSet&, const CBedRecordSet&) = default;

private:
    static bool StoredRackFileMayChange(const std::string& layoutName);

    std::int32_t m_nColumns = 5;
    std::string m_strRowsInColumns;
    std::array<std::string, 4> m_strColumn;
    std::array<std::string, 5> m_strPlateLogin;
    std::string m_strIndexSection;
    BedLayout m_Layout;
    std::string m_strLayoutName;
    std::int32_t m_nCurrentIndex = 0;
};
