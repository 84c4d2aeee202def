// CDocDataEditor: what a document asks of a view that edits its data. Such
// a view keeps the person's edits in its controls and puts them into the
// data objects only when asked, so the document asks every such view to
// store before it validates or saves, and to load after the data changed
// under it (a file was opened).
#pragma once

class CDocDataEditor {
public:
    virtual ~CDocDataEditor();

    // Puts the edits of the page the person is working on into the data,
    // checking every field. False when a check failed: the person has been
    // told why and stays on the field.
    virtual bool StoreActivePage() = 0;
    // Shows the data again in the page the person is working on.
    virtual void LoadActivePage() = 0;

protected:
    CDocDataEditor() = default;
    CDocDataEditor(const CDocDataEditor&) = default;
    CDocDataEditor& operator=(const CDocDataEditor&) = default;
};
