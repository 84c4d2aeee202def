// The page harness itself: a page shows in a view, loads from the method
// and stores into it, as the pages of the plug-in will.
#include "tests/plugin/support/PageHarness.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/DialogTemplate.h"

#include <gtest/gtest.h>

namespace {

enum : int { IDC_NOTE = 100 };

const afx::TemplateRegistration s_templates({afx::DialogTemplate{
    "HARNESSNOTE",
    "Note",
    {0, 0, 200, 60},
    0,
    {afx::tpl::Label("&Note", {5, 5, 40, 15}), afx::tpl::Edit(IDC_NOTE, {45, 5, 195, 15})}}});

// Edits the method's note, as the smallest page there can be.
class NotePage : public CGenericPropertyPage {
public:
    NotePage() : CGenericPropertyPage("HARNESSNOTE") {}
    bool DoDocDataExchange(bool store) override {
        auto* data = dynamic_cast<CLumoraM48ViewsData*>(GetData());
        if (!CGenericPropertyPage::DoDocDataExchange(store) || data == nullptr) {
            return true;
        }
        CLumoraMultDimMethod* multiDim = data->GetMethod()->GetMultiDimMethod();
        if (!store) {
            m_note = multiDim->GetNote();
        } else if (m_note != multiDim->GetNote()) {
            multiDim->SetNote(m_note);
            SetModifiedFlag();
        }
        return true;
    }

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override {
        CGenericPropertyPage::DoDataExchange(pDX);
        afx::DDX_Text(pDX, IDC_NOTE, m_note);
    }

private:
    std::string m_note;
};

TEST(PageHarness, APageLoadsFromAndStoresIntoTheMethod) {
    pagetest::PageHarness harness;
    harness.Method().GetMultiDimMethod()->SetNote("first");
    harness.Show({new NotePage});
    auto& user = harness.User();
    EXPECT_EQ(user.Text("Note"), "first");
    user.Type("Note", "second");
    EXPECT_FALSE(harness.Document().IsModified());
    EXPECT_TRUE(harness.Store());
    EXPECT_EQ(harness.Method().GetMultiDimMethod()->GetNote(), "second");
    EXPECT_TRUE(harness.Document().IsModified());
    EXPECT_TRUE(user.Failures().empty());
}

} // namespace
