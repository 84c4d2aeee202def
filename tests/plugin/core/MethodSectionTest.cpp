// The load and store steps the section pages share: what a store does when
// the method refuses the working copy.
#include "plugin/core/StoreMethodSection.h"

#include "tests/plugin/support/PageHarness.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/DialogTemplate.h"

#include <gtest/gtest.h>

namespace {

enum : int { IDC_SECTION_NOTE = 100 };

// Registered during static initialisation, before a test runs, so that the page can find its
// template by name when it is created.
const afx::TemplateRegistration
    s_templates({afx::DialogTemplate{"SECTIONNOTE",
                                     "Note",
                                     {0, 0, 200, 60},
                                     0,
                                     {afx::tpl::Label("&Note", {5, 5, 40, 15}),
                                      afx::tpl::Edit(IDC_SECTION_NOTE, {45, 5, 195, 15})}}});

// Edits the method's note through the shared steps; the method refuses the
// note while m_bRefuse is set.
class RefusingNotePage : public CGenericPropertyPage {
public:
    RefusingNotePage() : CGenericPropertyPage("SECTIONNOTE") {}
    bool DoDocDataExchange(bool store) override {
        if (!CGenericPropertyPage::DoDocDataExchange(store)) {
            return false;
        }
        // m_note is the working copy between the edit field and the method. The first function
        // reads the section from the method, the second puts it back and reports whether it was
        // taken, and the last runs after a load.
        return ExchangeMethodSection(
            *this, store, m_note,
            [](const CLumoraM48Method& method) { return method.GetMultiDimMethod()->GetNote(); },
            [this](CLumoraM48Method& method, const std::string& note) {
                // While m_bRefuse is set, the && stops before SetNote, so the method is not
                // touched at all.
                return !m_bRefuse && method.GetMultiDimMethod()->SetNote(note);
            },
            [this] { ++m_nLoads; });
    }

    bool m_bRefuse = false;
    // Counts the loads, to show that displaying the page loads it exactly once.
    int m_nLoads = 0;

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override {
        CGenericPropertyPage::DoDataExchange(pDX);
        afx::DDX_Text(pDX, IDC_SECTION_NOTE, m_note);
    }

private:
    std::string m_note;
};

TEST(MethodSection, ARefusedWorkingCopyFailsTheStoreAndChangesNothing) {
    pagetest::PageHarness harness;
    harness.Method().GetMultiDimMethod()->SetNote("kept");
    auto* page = new RefusingNotePage;
    harness.Show({page});
    auto& user = harness.User();
    EXPECT_EQ(user.Text("Note"), "kept");
    EXPECT_EQ(page->m_nLoads, 1);

    page->m_bRefuse = true;
    user.Type("Note", "refused");
    // A refusal has to leave no trace: the store fails, the note stays "kept", and neither the
    // page nor the document is marked as modified.
    EXPECT_FALSE(harness.Store());
    EXPECT_EQ(harness.Method().GetMultiDimMethod()->GetNote(), "kept");
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());

    page->m_bRefuse = false;
    // Nothing is typed again. The refused text is still in the page, so the same store now carries
    // it into the method and sets both modified flags.
    EXPECT_TRUE(harness.Store());
    EXPECT_EQ(harness.Method().GetMultiDimMethod()->GetNote(), "refused");
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(harness.Document().IsModified());
    EXPECT_TRUE(user.Failures().empty());
}

} // namespace
