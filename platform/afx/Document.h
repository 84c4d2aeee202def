// CDocument: the data a person edits, shown by one or more views. It keeps
// the bookkeeping every document needs (title, path name, modified flag,
// its views) and tells its views of changes. It has no file format of its
// own: a derived document reads and writes its files in the overrides and
// calls the base operations for the bookkeeping.
#pragma once

#include "platform/afx/CmdTarget.h"
#include "platform/win/Types.h"

#include <string>
#include <vector>

namespace afx {

class CView;

class CDocument : public CCmdTarget {
    LUMORA_DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override; // the views lose their document

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path; the title becomes the path's file name.
    virtual void SetPathName(const std::string& path);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // A view added here shows this document (it leaves any other first).
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_viewList; }

    // Calls OnUpdate of every view but the sender (which may be null).
    void UpdateAllViews(CView* sender, win::LPARAM hint = 0, CObject* hintObject = nullptr);

    // A new, empty document: clears the contents, the path and the
    // modified flag. True on success.
    virtual bool OnNewDocument();
    // The base clears the contents, takes the path and clears the modified
    // flag; a derived document reads the file after calling it.
    virtual bool OnOpenDocument(const std::string& path);
    // The base takes the path and clears the modified flag; a derived
    // document writes the file first.
    [[nodiscard]] virtual bool OnSaveDocument(const std::string& path);
    // Empties the document's data; the base holds none.
    virtual void DeleteContents() {}
    // The document closes: its views are detached and its contents cleared.
    virtual void OnCloseDocument();

protected:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;

private:
    std::vector<CView*> m_viewList;
};

} // namespace afx
