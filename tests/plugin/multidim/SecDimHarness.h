// A host for the second-dimension view and its table pages: the page
// harness's frame and method document, with a view that stands in for the
// pump view. It has two pages of its own, owns the second-dimension view,
// builds the table pages after its own on its initial update (with a tab
// for every page), and answers the pages' "Orvanta_LumoraP84_Update2DGradList"
// as the pump view and the step page would: code 2 asks the
// second-dimension view for a table, code 3 deletes the table from the
// method, tells the second-dimension view and shows the first page.
#pragma once

#include "plugin/multidim/CSecDimGradientPage.h"
#include "plugin/multidim/CSecDimView.h"

#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RegisteredMessages.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/TabCaptions.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MethodLimits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace secdimtest {

// The child id the pump view gives the second-dimension view's window.
inline constexpr int kSecDimViewId = 59658;

class CTestPumpView : public pagetest::CTestPropertyView {
public:
    static constexpr int s_nOwnPages = 2;

    struct Request {
        win::WPARAM code;
        win::LPARAM number;
        friend bool operator==(const Request&, const Request&) = default;
    };

    CTestPumpView() {
        for (const char* caption : {"Mobile Phase", "1D Gradient"}) {
            auto* page = new pagetest::CTestPage;
            page->SetCaption(caption);
            AddPage(page);
        }
    }

    void OnInitialUpdate() override {
        auto* data = dynamic_cast<CLumoraM48ViewsData*>(GetData());
        m_SecDim.SetMethod(data != nullptr ? data->GetMethod() : nullptr);
        m_SecDim.SetOwner(this);
        const bool hadWindow = m_SecDim.HasWindow();
        CTestPropertyView::OnInitialUpdate();
        m_SecDim.ConfigurePages(s_nOwnPages);
        if (!hadWindow) {
            if (auto* frame = afx::DynamicDowncast<CGenericFrame>(GetParent())) {
                frame->MakeViewWindow(&m_SecDim, kSecDimViewId);
            }
        }
    }

    CSecDimView& SecDim() { return m_SecDim; }
    // The requests of the pages, in order.
    std::vector<Request> requests;
    // Whether requests are carried out or only recorded.
    bool carryOut = true;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override {
        CTestPropertyView::DeclareMessageMap(map);
        map.OnRegistered("Orvanta_LumoraP84_Update2DGradList",
                         [this](win::WPARAM code, win::LPARAM number) {
                             requests.push_back({code, number});
                             if (carryOut) {
                                 CarryOut(code, number);
                             }
                             return win::LRESULT{1};
                         });
    }

private:
    void CarryOut(win::WPARAM code, win::LPARAM number) {
        const win::UINT updateView = GetLumoraMessages().updateView;
        CLumoraMultDimMethod* multiDim =
            m_SecDim.GetMethod() != nullptr ? m_SecDim.GetMethod()->GetMultiDimMethod() : nullptr;
        if (multiDim == nullptr) {
            return;
        }
        if (code == 2 && multiDim->GetNumSecDimGradients() < CMethodLimits::s_nMaxSecDimTables) {
            m_SecDim.SendMessage(updateView, 2, 0);
        } else if (code == 3 && multiDim->DeleteSecDimGradient(static_cast<int>(number)) >= 0) {
            m_SecDim.SendMessage(updateView, 3, number);
            ShowPage(0);
        }
    }

    CSecDimView m_SecDim;
};

class SecDimHarness {
public:
    // The method of that type gets the tables; then it is shown (below).
    void Show(LumoraM41MDMethodTypes::MD_METHOD_TYPE type,
              const std::vector<CGradientTable>& tables, bool p84 = true) {
        CLumoraMultDimMethod multiDim(type);
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (i == 0) {
                multiDim.SetSecDimGradient(tables[0], 1);
            } else {
                multiDim.AddSecDimGradient(tables[i]);
            }
        }
        Show(multiDim, p84);
    }
    // The method takes the multi-dimensional part, the configuration its
    // type as the type last used in the editor (as the pump view stores it)
    // and the P84 flag; then the pump view is shown, with its first page.
    void Show(const CLumoraMultDimMethod& multiDim, bool p84 = true) {
        SetLastMethodTypeInEditor(multiDim.GetMDMethodType());
        SetMDP84Present(p84);
        harness.Method().SetMultiDimMethod(multiDim);
        auto view = std::make_unique<CTestPumpView>();
        m_pump = view.get();
        harness.Show(std::move(view), {});
    }

    // Shows the page of table n (1-based) and looks at it.
    CSecDimGradientPage* ShowTable(int n) {
        const auto& pages = Pump().SecDim().GetSecDimPages();
        if (n < 1 || n > static_cast<int>(pages.size())) {
            ADD_FAILURE() << "no page for table " << n;
            return nullptr;
        }
        CSecDimGradientPage* page = pages[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(Pump().ShowPage(Pump().GetPageIndex(page)));
        harness.Look();
        return page;
    }

    // The captions of the pump view's pages and of its tabs.
    std::vector<std::string> PageCaptions() {
        std::vector<std::string> captions;
        for (int i = 0; i < Pump().GetPageCount(); ++i) {
            captions.push_back(Pump().GetPage(i)->GetCaption());
        }
        return captions;
    }
    std::vector<std::string> TabCaptions() {
        return testsupport::TabCaptions(Pump().GetTabControl());
    }

    CGradientTable MethodTable(int n) {
        CGradientTable table;
        EXPECT_TRUE(MultiDim().GetSecDimGradient(n, table)) << "no table " << n;
        return table;
    }
    CLumoraMultDimMethod& MultiDim() { return *harness.Method().GetMultiDimMethod(); }
    CTestPumpView& Pump() { return *m_pump; }

    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();

private:
    CTestPumpView* m_pump = nullptr;
};

} // namespace secdimtest
