// What the pump view needs of its second-dimension view, which belongs to
// the multi-dimensional subsystem above it: the view is made by class name
// ("CSecDimView", CreateByName.h) and reached through this interface.
#pragma once

class CGenericPropertyView;
class CLumoraM48Method;
class CPanelPage;

class CSecDimViewLink {
public:
    virtual ~CSecDimViewLink() = default;

    // The method of the data object; null when there is none (or the data
    // object went away).
    virtual void SetMethod(CLumoraM48Method* method) = 0;
    virtual CLumoraM48Method* GetMethod() const = 0;
    // The view that receives the second-dimension pages, and where the
    // first of them goes among its pages.
    virtual void SetOwner(CGenericPropertyView* owner) = 0;
    virtual void SetFirstPagePosition(int position) = 0;
    // Builds the pages again from that position on.
    virtual void ConfigurePages(int firstPagePosition) = 0;
    // The second pump's initial-conditions panel, owned by the view.
    virtual CPanelPage* GetInitConsPage() = 0;
};
