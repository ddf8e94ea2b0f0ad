/*
 * Moves one value between a control and its member in the direction pDX carries. The member's type
 * picks the overload, and the exchange picks the DDX call.
 */
#include "dialogs/page_control.h"

#include <QComboBox>

#include "controls/color_picker.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"

void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, Text& value) {
    switch (exchange) {
        case Exchange::Text: DDX_Text(pDX, id, value); break;
        case Exchange::ComboText: DDX_CBString(pDX, id, value); break;
        // Exchange::None ends here, leaving value and control untouched.
        default: break;
    }
}

void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, int& value) {
    switch (exchange) {
        case Exchange::Number: DDX_Text(pDX, id, value); break;
        case Exchange::Check: DDX_Check(pDX, id, value); break;
        case Exchange::ListIndex: DDX_CBIndex(pDX, id, value); break;
        default: break;
    }
}

void ExchangeValue(CDataExchange* pDX, int id, Exchange exchange, COLORREF& value) {
    if (exchange == Exchange::Color) DDX_PickerColor(pDX, id, value);
}

// A text list never sits in a single control; the page fills and reads it itself.
void ExchangeValue(CDataExchange*, int, Exchange, TextList&) {}

void FillList(CDialog& page, int id, ListItems items) {
    // A control that is absent or not a combo box gets no items.
    if (auto* list = page.GetDlgItemAs<QComboBox>(id)) items(list);
}
