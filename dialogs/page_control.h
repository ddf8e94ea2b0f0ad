#pragma once
// PageControl: one record of a page's table of controls. Every page edits the sheet's one
// settings value (core/table_settings.h); a page lists each control once, in the order of
// its data exchange, with the member it edits and, for a list, the items it offers:
//
//   constexpr PageControl<CLanguagePage> kControls[] = {
//       {IDC_LANG_NEXT, Exchange::Text, &TableSettings::m_strLangNext}, ...};
//   PageControls<CLanguagePage> CLanguagePage::Controls() { return kControls; }
//
// and the page's base (dialogs/table_page.h) fills the lists and exchanges them.
#include <span>
#include <type_traits>
#include <variant>

#include "core/table_settings.h"
#include "dialogs/list_items.h"

class CDataExchange;
class CDialog;

enum class Exchange {
    None,       // the page's own code moves the value (a list it fills, a dialog it opens)
    Text,       // one-line edit, the text as typed
    Number,     // one-line edit, a whole number
    Check,      // two-state check box
    ListIndex,  // drop-down list, the selected item's index
    ComboText,  // combo box, its text
    Color,      // colour button
};

template <class Value>
constexpr bool ExchangeTakes(Exchange exchange) {
    switch (exchange) {
        case Exchange::None: return true;
        case Exchange::Text:
        case Exchange::ComboText: return std::is_same_v<Value, Text>;
        case Exchange::Number:
        case Exchange::Check:
        case Exchange::ListIndex: return std::is_same_v<Value, int>;
        case Exchange::Color: return std::is_same_v<Value, COLORREF>;
    }
    return false;
}

template <class PageClass>
struct PageControl {
    // Only in a constant table: an exchange that does not fit the member's type stops the build.
    template <class Value>
    constexpr PageControl(int controlId, Exchange how, Value TableSettings::*setting, ListItems listItems = nullptr)
        : id(controlId), exchange(how), member(setting), items(listItems) {
        Check<Value>();
    }
    // A value of the page alone: exchanged with its control, never one of the settings.
    template <class Value>
    constexpr PageControl(int controlId, Exchange how, Value PageClass::*own, ListItems listItems = nullptr)
        : id(controlId), exchange(how), member(own), items(listItems) {
        Check<Value>();
    }

    int id;
    Exchange exchange;
    std::variant<Text TableSettings::*, int TableSettings::*, COLORREF TableSettings::*, TextList TableSettings::*,
                 Text PageClass::*, int PageClass::*, COLORREF PageClass::*, TextList PageClass::*>
        member;
    ListItems items;  // a drop-down list's or combo box's; null for any other control

private:
    template <class Value>
    constexpr void Check() const {
        if (!ExchangeTakes<Value>(exchange)) throw "this exchange does not take a member of this type";
    }
};

template <class PageClass>
using PageControls = std::span<const PageControl<PageClass>>;

// Loads or stores one control by its exchange; for Exchange::None, nothing.
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, Text& value);
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, int& value);
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, COLORREF& value);
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, TextList& value);

// Fills the page's list of that id, when its template has one.
void FillList(CDialog& page, int id, ListItems items);

template <class Value, class PageClass>
Value& MemberValue(TableSettings& settings, PageClass&, Value TableSettings::*member) {
    return settings.*member;
}
template <class Value, class PageClass>
Value& MemberValue(TableSettings&, PageClass& page, Value PageClass::*member) {
    return page.*member;
}

// In table order, so a field that cannot be stored stops the exchange where the page lists it.
template <class PageClass>
void ExchangeControls(CDataExchange* pDX, TableSettings& settings, PageClass& page,
                      std::type_identity_t<PageControls<PageClass>> controls = PageClass::Controls()) {
    for (const PageControl<PageClass>& control : controls) {
        std::visit(
            [&](auto member) {
                ExchangeValue(pDX, control.id, control.exchange, MemberValue(settings, page, member));
            },
            control.member);
    }
}

// Before the first exchange, which selects among the items.
template <class PageClass>
void FillLists(PageClass& page, std::type_identity_t<PageControls<PageClass>> controls = PageClass::Controls()) {
    for (const PageControl<PageClass>& control : controls)
        if (control.items) FillList(page, control.id, control.items);
}
