// The "Configuration" page of the column configuration sheet: the
// configured column switch, read only, and the names of its columns, which
// are instrument configuration. The four page classes differ only in how
// many columns they name and what their switch is called.
#pragma once

#include "platform/afx/PropertyPage.h"

#include <string>
#include <vector>

class CColumnNamePage : public afx::CPropertyPage {
public:
    static constexpr int s_nMaxNameLength = 20;

    int GetColumnCount() const { return static_cast<int>(m_strNames.size()); }
    const std::string& GetSwitchText() const { return m_strSwitch; }
    void SetSwitchText(const std::string& text) { m_strSwitch = text; }
    // Column n counts from 1.
    const std::string& GetName(int n) const { return m_strNames[static_cast<std::size_t>(n - 1)]; }
    void SetName(int n, const std::string& name) {
        m_strNames[static_cast<std::size_t>(n - 1)] = name;
    }

    // Reads the names of the page's columns from the configuration.
    void Fill();
    // Writes them back, column 1 first, stopping at the first name that
    // cannot be stored. 0 when every name was stored; else the column (from
    // 1) whose name was not (those before it are stored).
    [[nodiscard]] int Save() const;

protected:
    CColumnNamePage(const char* templateName, int columns);
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    std::string m_strSwitch;
    std::vector<std::string> m_strNames;
};

// A six-position column switch: six names.
class CColumns : public CColumnNamePage {
public:
    CColumns();
};

// A regeneration valve: two names.
class CRegenConfig : public CColumnNamePage {
public:
    CRegenConfig();
};

// A three-position valve: three names.
class CBypassConfig : public CColumnNamePage {
public:
    CBypassConfig();
};

// No column switch (a heater only, or nothing): no names.
class CNoColumnConfig : public CColumnNamePage {
public:
    CNoColumnConfig();
};
