// The method data object: the one data object of a method document. It
// owns the method being edited; every view and page reaches the method
// through it. It asks for the multi-dimensional method type when the
// document's data is initialised, asks for the injection volume and vial
// before a direct injection, and hands the method to the host's secure
// save.
#pragma once

#include "plugin/core/CMethodTypeDlg.h"
#include "plugin/core/CSynopsisBuilder.h"

#include "platform/hostlibs/inletutil/CSecureViewData.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <memory>

class CLumoraM48ViewsData : public CSecureViewData {
    LUMORA_DECLARE_DYNCREATE(CLumoraM48ViewsData)
public:
    static constexpr const char* s_pszDataID = "LumoraM48ViewsData";

    CLumoraM48ViewsData();
    ~CLumoraM48ViewsData() override;

    // The held method; never null. Callers may change it through the pointer.
    CLumoraM48Method* GetMethod() { return &m_Method; }
    // Replaces the held method by a copy of the argument.
    void SetMethod(const CLumoraM48Method& method) { m_Method = method; }

    // The document's data is initialised: for a method document (title with
    // ".l48") the method-type prompt asks for the multi-dimensional type,
    // which becomes the held method's multi-dimensional part.
    void Initialise() override;
    // Initialise with the prompt's choice given (CMethodTypeDlg's
    // selection): nothing is asked.
    void InitialiseAs(int choice);
    // Hint 1 (a direct injection) first asks for vial and volume in the
    // "Inject" dialog; Cancel answers 0. Then the secure save's result.
    int OnValidate(long hint, afx::CObject* object) override;
    void Print(CGenericPrint* print) override;
    // The method's own serialisation; nothing of the data object's own.
    bool Serialize(CArchiveS& ar) override;

    // Writes the synopsis of the held method beside the active document and
    // opens it in the text viewer.
    void BuildSynopsisFile();
    // Starts the text viewer on the file, without waiting; nonzero when it
    // started. The file is one argument, whatever blanks it holds.
    int StartViewer(std::string& file);
    // The synopsis writer (the synopsis subsystem's CSynopsisDisplay); null
    // only if the library lacks it.
    const CSynopsisBuilder* GetSynopsisDisplay() const { return m_pSynopsisDisplay.get(); }

    const CMethodTypeDlg& GetMethodTypePrompt() const { return m_MethodTypeDlg; }

    // Set by the command menu when it is destroyed with the pump view in
    // place; while it is 1 the next method Initialise shows no prompt.
    static int m_ReconfigFlag;

private:
    CLumoraM48Method m_Method;
    std::unique_ptr<CSynopsisBuilder> m_pSynopsisDisplay;
    CMethodTypeDlg m_MethodTypeDlg;
};
