// The parameter dialogs of the direct maintenance commands. Each command
// has one dialog object for the life of the library, made on first use, so
// that every opening shows the values last held.
#pragma once

#include "platform/afx/Dialog.h"

#include <cstdint>
#include <string>

// "Wet Prime": composition, time and flow of the prime.
class CLumoraM41WetPrime : public afx::CDialog {
public:
    CLumoraM41WetPrime();

    float m_fSolventB = 0.0f;
    float m_fSolventC = 0.0f;
    float m_fSolventD = 0.0f;
    float m_fTime = 1.0f; // minutes
    float m_fFlow = 1.0f; // mL/min
    float m_fSolventA = 100.0f;

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // The focus left B, C or D: check the dialog, then show the new A.
    void OnKillfocusComposition();
    void ComputeSolventA();

    bool m_bChecking = false; // a check's own focus moves start no other
};

// Equilibrate and Condition Column: one time; the title is given by the menu.
class CMethodTypeA : public afx::CDialog {
public:
    CMethodTypeA();
    void SetTitle(const std::string& title) { m_strTitle = title; }

    float m_fTime = 1.0f; // minutes

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    std::string m_strTitle;
};

// Refresh Syringe: strokes and replacement volume; the title is given by the menu.
class CMethodTypeB : public afx::CDialog {
public:
    CMethodTypeB();
    void SetTitle(const std::string& title) { m_strTitle = title; }

    std::int32_t m_nStrokes = 6;
    float m_fReplacementVolume = 600.0f; // µL

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    std::string m_strTitle;
};

// "Wash Needle": cycles, replacement volume and the two wash times.
class CWashNeedleDlg : public afx::CDialog {
public:
    CWashNeedleDlg();

    std::int32_t m_nWashCycles = 1;
    float m_fReplacementVolume = 600.0f; // µL
    float m_fInjectPort = 6.0f;          // seconds
    float m_fNeedleExterior = 15.0f;     // seconds

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;
};

// "System Preparation": standard or solvent change.
class CSystemPreparationDlg : public afx::CDialog {
public:
    CSystemPreparationDlg();

    int m_nSelection = 0; // 0 "&Standard", 1 "Solvent &Change"
    // The mode handed on: 2 for "Solvent &Change", 1 for anything else.
    std::int32_t GetMode() const { return m_nSelection == 1 ? 2 : 1; }

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;
};

// The dialog objects, made on first use.
CLumoraM41WetPrime& GetWetPrimeDialog();
CMethodTypeA& GetEquilibrateDialog();
CMethodTypeA& GetConditionColumnDialog();
CMethodTypeB& GetRefreshSyringeDialog();
CWashNeedleDlg& GetWashNeedleDialog();
CSystemPreparationDlg& GetSystemPreparationDialog();
