#pragma once
// One page of the table's property sheet together with its part of the copy map: the
// settings its table of controls lists (dialogs/page_control.h), copied from the table
// into the page before the sheet opens and back only after OK.
#include <memory>

#include "dialogs/page_control.h"
#include "platform/ui/property_page.h"

class SheetPage {
public:
    virtual ~SheetPage() = default;
    virtual CPropertyPage& Page() = 0;
    virtual void CopyIn(const CCorvaneExtension& table) = 0;
    virtual void CopyOut(CCorvaneExtension& table) = 0;
};

template <class PageClass>
class SheetPageOf : public SheetPage {
public:
    explicit SheetPageOf(PageControls<PageClass> controls) : m_controls(controls) {}

    CPropertyPage& Page() override { return m_page; }
    void CopyIn(const CCorvaneExtension& table) override { CopyToPage(table, m_page, m_controls); }
    void CopyOut(CCorvaneExtension& table) override { CopyFromPage(m_page, table, m_controls); }

private:
    PageClass m_page;
    PageControls<PageClass> m_controls;
};

template <class PageClass>
std::unique_ptr<SheetPage> MakeSheetPage(
    std::type_identity_t<PageControls<PageClass>> controls = PageClass::Controls()) {
    return std::make_unique<SheetPageOf<PageClass>>(controls);
}
