/*
 * Gives the host C entry points to a document's typed method; the two that take a document first
 * cast it to CLumoraM41ViewsDoc, and answer null or 0 when that fails.
 */
#include "plugin/core/MethodExports.h"

#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/CMethodTypeDlg.h"

#include "platform/win/Messages.h"

namespace {

// Valid choices are 0 to 3: NewLumoraM48DocumentOfType refuses 4, while AskLumoraM48MethodType
// proposes 0 in its place.
constexpr int kChoices = 4;

} // namespace

extern "C" {

CLumoraM48Method* GetLumoraM48DocumentMethod(CGenericDoc* document) {
    auto* doc = afx::DynamicDowncast<CLumoraM41ViewsDoc>(document);
    CLumoraM48ViewsData* data = doc != nullptr ? doc->GetViewsData() : nullptr;
    return data != nullptr ? data->GetMethod() : nullptr;
}

int NewLumoraM48DocumentOfType(CGenericDoc* document, int choice) {
    auto* doc = afx::DynamicDowncast<CLumoraM41ViewsDoc>(document);
    if (doc == nullptr || choice < 0 || choice >= kChoices) {
        return 0;
    }
    return doc->OnNewDocumentOfType(choice) ? 1 : 0;
}

int AskLumoraM48MethodType(int proposed) {
    CMethodTypeDlg prompt;
    prompt.SetSelection(proposed >= 0 && proposed < kChoices ? proposed : 0);
    if (prompt.DoModal() != win::IDOK) {
        return -1;
    }
    return prompt.GetSelection();
}
}
