#pragma once
// PageControl: one record of a page's table of controls. A page lists each setting it edits
// once, in the order of its data exchange; the exchange and the sheet's copies into the page
// and back all walk that one table:
//
//   constexpr PageControl<CLanguagePage> kControls[] = {
//       {IDC_LANG_NEXT, Exchange::Text, &CCorvaneExtension::m_strLangNext, &CLanguagePage::m_strLangNext}, ...};
//   PageControls<CLanguagePage> CLanguagePage::Controls() { return kControls; }
//
// and the page's base (dialogs/table_page.h) exchanges them.
#include <span>
#include <type_traits>
#include <variant>

#include "core/extension.h"

class CDataExchange;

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

template <class Value, class PageClass>
struct MemberPair {
    Value CCorvaneExtension::*setting;  // null: a value of the page alone, never copied
    Value PageClass::*member;
};

template <class PageClass>
struct PageControl {
    // Only in a constant table: an exchange that does not fit the member's type stops the build.
    template <class Value>
    constexpr PageControl(int controlId, Exchange how, std::type_identity_t<Value CCorvaneExtension::*> setting,
                          Value PageClass::*member)
        : id(controlId), exchange(how), members(MemberPair<Value, PageClass>{setting, member}) {
        if (!ExchangeTakes<Value>(how)) throw "this exchange does not take a member of this type";
    }

    int id;
    Exchange exchange;
    std::variant<MemberPair<Text, PageClass>, MemberPair<int, PageClass>, MemberPair<COLORREF, PageClass>,
                 MemberPair<TextList, PageClass>>
        members;
};

// Loads or stores one control by its exchange; for Exchange::None, nothing.
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, Text& value);
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, int& value);
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, COLORREF& value);
void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, TextList& value);

template <class PageClass>
using PageControls = std::span<const PageControl<PageClass>>;

// Calls visit(control, pair) for every record in table order, pair typed by the member.
template <class PageClass, class Visit>
void VisitControls(PageControls<PageClass> controls, Visit visit) {
    for (const PageControl<PageClass>& control : controls) {
        std::visit([&](const auto& pair) { visit(control, pair); }, control.members);
    }
}

// In table order, so a field that cannot be stored stops the exchange where the page lists it.
template <class PageClass>
void ExchangeControls(CDataExchange* pDX, PageClass& page,
                      std::type_identity_t<PageControls<PageClass>> controls = PageClass::Controls()) {
    VisitControls(controls, [&](const PageControl<PageClass>& control, const auto& pair) {
        ExchangeValue(pDX, control.id, control.exchange, page.*pair.member);
    });
}

template <class PageClass>
void CopyToPage(const CCorvaneExtension& table, PageClass& page,
                std::type_identity_t<PageControls<PageClass>> controls = PageClass::Controls()) {
    VisitControls(controls, [&](const auto&, const auto& pair) {
        if (pair.setting) page.*pair.member = table.*pair.setting;
    });
}

template <class PageClass>
void CopyFromPage(const PageClass& page, CCorvaneExtension& table,
                  std::type_identity_t<PageControls<PageClass>> controls = PageClass::Controls()) {
    VisitControls(controls, [&](const auto&, const auto& pair) {
        if (pair.setting) table.*pair.setting = page.*pair.member;
    });
}
