// CGenericDoc: the host's document, a list of data objects (CGenericData)
// found by their data IDs. The document owns its data objects: they are
// deleted when the list is emptied (RemoveDataList) and with the document.
//
// The editing cycle: views that edit the data (CDocDataEditor, such as the
// property views) keep the person's edits in their pages until asked to
// store them. Before the data is validated or saved, the document asks the
// active page of each such view to store; a failed field check stops the
// operation there. Saving is done by the data objects themselves: saving
// validates every data object with the hint CGenericData::s_nValidateSave,
// and a secure data object (inlet utility library) writes the file then.
//
// Failures are answered as values; the text of the last one is kept for the
// caller (GetErrorText). The document itself never shows a message.
#pragma once

#include "platform/afx/Document.h"

#include <memory>
#include <string>
#include <vector>

class CArchiveS;
class CGenericData;
class CGenericPrint;

class CGenericDoc : public afx::CDocument {
    LUMORA_DECLARE_DYNAMIC(CGenericDoc)
public:
    CGenericDoc();
    ~CGenericDoc() override;

    // The data list, in order. The document takes ownership of an added
    // data object (null is ignored) and becomes its document.
    void AddData(std::unique_ptr<CGenericData> data);
    int GetDataCount() const { return static_cast<int>(m_DataList.size()); }
    CGenericData* GetDataAt(int index) const; // null when out of range
    // The first data object whose ID equals the given one exactly; null
    // when there is none.
    CGenericData* GetData(const std::string& dataId) const;
    // Deletes every data object and empties the list.
    void RemoveDataList();

    // Calls Initialise of every data object, in list order. A derived
    // document builds its data list first and then calls this.
    virtual void InitialiseDocumentData();

    // A new document: the framework's bookkeeping (no path, not modified),
    // then InitialiseDocumentData. True on success.
    bool OnNewDocument() override;
    // Reads the file through a loading archive and hands the archive to
    // each data object's Serialize, in list order. When the data list is
    // empty, InitialiseDocumentData builds it first. On success the
    // document takes the path and is not modified. On failure (a missing,
    // unreadable or corrupt file) it answers false with the archive's
    // reason in GetErrorText; the path and title stay as they were, and so
    // does the data, as far as the data objects keep their promise to leave
    // themselves unchanged by a failed load (a data object after the one
    // that failed is not touched at all).
    bool OnOpenDocument(const std::string& path) override;
    // Takes the path (the title follows it) and validates the data for
    // saving (ValidateData with s_nValidateSave), which writes the file. On
    // success the document is not modified; on failure it answers false,
    // keeps its former path and title and its modified flag.
    [[nodiscard]] bool OnSaveDocument(const std::string& path) override;

    // Asks the active page of every editing view of this document to store
    // its edits, then every data object's OnValidate with the hint, in list
    // order. Answers nonzero when all agreed; 0 at the first refusal, with
    // the refusing data object's reason (if it gave one) in GetErrorText.
    virtual int ValidateData(long hint, afx::CObject* object = nullptr);
    // Asks the active page of every editing view of this document to store
    // its edits; false at the first failed field check.
    bool StoreViewData();
    // Asks every editing view of this document to show the data again.
    void LoadViewData();

    // Every data object stores into or loads from the archive, in list
    // order; false at the first failure, with the reason in the archive.
    virtual bool Serialize(CArchiveS& ar);
    // Every data object prints itself into the print context.
    virtual void Print(CGenericPrint* print);

    // Why the last OnOpenDocument, OnSaveDocument or ValidateData failed;
    // empty after a success.
    const std::string& GetErrorText() const { return m_strErrorText; }

protected:
    void SetErrorText(std::string text) { m_strErrorText = std::move(text); }

private:
    std::vector<std::unique_ptr<CGenericData>> m_DataList;
    std::string m_strErrorText;
};
