// A view of the host's own: a window with one line of text. The host shows
// it in its own places in the view list, and in the place of a plug-in view
// that the plug-in does not have.
#pragma once

#include "platform/afx/View.h"

#include <string>

namespace hostapp {

class CHostView : public afx::CView {
    LUMORA_DECLARE_DYNAMIC(CHostView)
public:
    explicit CHostView(std::string text);
    const std::string& GetText() const { return m_strText; }
    void OnInitialUpdate() override;

private:
    std::string m_strText;
};

} // namespace hostapp
