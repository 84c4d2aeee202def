// The instrument command menu shown while a method of the module is edited:
// direct maintenance commands sent to the inlet kernel as generic requests,
// the configuration editors, the plate tool and the method synopsis. It
// keeps the latest system status, which decides what is enabled.
#pragma once

#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/win/Types.h"

#include <string>

// Command ids of the menu.
enum : int {
    ID_LUMORA_WETPRIME = 33782,
    ID_LUMORA_WASHNEEDLE = 33788,
    ID_LUMORA_REFRESHSYRINGE = 33789,
    ID_LUMORA_SYSTEMPREP = 33793,
    ID_LUMORA_BEDLAYOUT = 40002,
    ID_LUMORA_WELLMAPPER = 40005,
    ID_LUMORA_COLUMNS = 33785,
    ID_LUMORA_CHANGEMODE = 33790,
    ID_LUMORA_CONFIGURATION = 32783,
    ID_LUMORA_SYNOPSIS = 33802,
    ID_LUMORA_EQUILIBRATE = 33786,
    ID_LUMORA_CONDITIONCOLUMN = 33787,
    ID_LUMORA_MULTIDIMENSION = 33794,
};

class CLumoraM48Menu : public CCommandMenu {
    LUMORA_DECLARE_DYNCREATE(CLumoraM48Menu)
public:
    static constexpr const char* s_pszMenuResource = "LUMORAM48MENU";

    CLumoraM48Menu();
    explicit CLumoraM48Menu(const std::string& title);
    explicit CLumoraM48Menu(afx::CWnd* parent);
    // With the pump view in place, the next method opened asks no method
    // type (the pages are rebuilt instead).
    ~CLumoraM48Menu() override;

    void SetStatus(const CInletSystemStatus& status) { m_Status = status; }
    const CInletSystemStatus& GetStatus() const { return m_Status; }

    // The path of the main frame's active view's document; empty without one.
    std::string GetMethodFileName() const;
    // A global atom of that path (the caller owns it), or 0 for none.
    win::ATOM GetMethodFileAtom() const;
    // 1 when the method may be used by an instrument operation (reason 1:
    // priming the pumps), else 0 after telling the person why.
    int ValidateMethod(int reason) override;

    // The parameter texts of the generic requests.
    static std::string WetPrimeParameters(float flow, float time, float a, float b, float c,
                                          float d);
    static std::string WashNeedleParameters(int cycles, float volume, float injectPort,
                                            float needleExterior);

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    void Load();
    // Sends the request named by the registered message with the text (none
    // when empty) to the inlet kernel; without its window, says so instead.
    void SendGenericRequest(win::UINT message, const std::string& parameters,
                            const std::string& missingKernelText);

    void OnWetPrime();
    void OnWashNeedle();
    void OnRefreshSyringe();
    void OnSystemPrep();
    void OnEquilibrate();
    void OnConditionColumn();
    void OnChangeMode();
    void OnRackLayout();
    void OnWellMapper();
    void OnColumns();
    void OnConfiguration();
    void OnMultiDimension();
    void OnSynopsis();

    bool CanRunRoutine() const;
    bool CanChangeMode() const;
    bool CanConfigure() const;

    CInletSystemStatus m_Status;
};
