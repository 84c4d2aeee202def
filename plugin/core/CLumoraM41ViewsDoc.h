// The method document: a host document whose data list always holds
// exactly one entry, the method data object.
#pragma once

#include "platform/hostlibs/document/CGenericDoc.h"

#include <optional>

class CLumoraM48ViewsData;

class CLumoraM41ViewsDoc : public CGenericDoc {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41ViewsDoc)
public:
    // Empties the data list, puts one new method data object into it and
    // initialises it.
    void InitialiseDocumentData() override;
    bool OnNewDocument() override;
    // A new document whose method has the method-type prompt's choice
    // (CMethodTypeDlg's selection), asking nobody.
    bool OnNewDocumentOfType(int choice);
    // After a successful open the main window's active view reloads its
    // controls and every view of the document hears of the change.
    bool OnOpenDocument(const std::string& path) override;

    // The method data object, or null before the data list exists.
    CLumoraM48ViewsData* GetViewsData() const;

private:
    // While a new document of a chosen type is made: the choice its data
    // object takes instead of asking.
    std::optional<int> m_nChosenType;
};
