// CGenericData: one data object of a host document (CGenericDoc), known by
// its data ID. Views find the data object they edit through their document
// by that ID. A derived data object holds the actual data and overrides the
// operations below; the base holds nothing but the ID, the document it
// belongs to and the text of its last failure.
#pragma once

#include "platform/afx/RuntimeClass.h"

#include <string>

class CArchiveS;
class CGenericDoc;
class CGenericPrint;

class CGenericData : public afx::CObject {
    LUMORA_DECLARE_DYNAMIC(CGenericData)
public:
    // Hints of OnValidate: what the host is about to do with the data.
    static constexpr long s_nValidateSave = 0;   // save the document to its file
    static constexpr long s_nValidateInject = 1; // run the method for a direct injection

    explicit CGenericData(std::string dataId = {});
    CGenericData(const CGenericData&) = delete;
    CGenericData& operator=(const CGenericData&) = delete;

    const std::string& GetDataID() const { return m_strDataID; }
    void SetDataID(const std::string& dataId) { m_strDataID = dataId; }

    // The document whose data list holds this object; null before it is
    // added to one. The document sets it.
    CGenericDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CGenericDoc* document) { m_pDocument = document; }

    // Called by the document when it initialises its data (a new document).
    // The base does nothing.
    virtual void Initialise();
    // Asked before the host goes on with the data (hints above); nonzero
    // lets it go on. The base answers 1.
    virtual int OnValidate(long hint, afx::CObject* object);
    // Prints the data into the print context (which may be null). The base
    // prints nothing.
    virtual void Print(CGenericPrint* print);
    // Stores into or loads from the archive by its direction; false on
    // failure, with the reason in the archive. A failed load must leave the
    // data as it was. The base adds nothing to the archive and answers
    // whether the archive is good.
    virtual bool Serialize(CArchiveS& ar);

    // Why the last operation that could fail did; empty after a success.
    const std::string& GetLastError() const { return m_strLastError; }

protected:
    void SetLastError(std::string text) { m_strLastError = std::move(text); }

private:
    std::string m_strDataID;
    CGenericDoc* m_pDocument = nullptr;
    std::string m_strLastError;
};
