/*
 * Names the Style page's input controls and gives other code its template and the contents of its
 * fixed lists.
 */
#pragma once
// The "Style" page template and its control ids.
#include <span>

#include "platform/ui/dialog_template.h"

// Ids count up from 1200, as on the Advanced page and in the Edit Field dialog, so they identify a
// control only within its own dialog.
enum StylePageControl : int {
    IDC_FONTNAME = 1200,
    IDC_FONTSIZE,
    IDC_FONTSTYLE,
    IDC_HEADERFONTSTYLE,
    IDC_CELLBORDERS,
    IDC_ROWBORDERS,
    IDC_HOVER,
    IDC_STRIPE,
    IDC_ORDERCOLUMN,
    IDC_CLR_TEXT,
    IDC_CLR_BORDER,
    IDC_CLR_BACKGROUND,
    IDC_CLR_LINE,
    IDC_CLR_STRIPEDROW,
    IDC_CLR_HOVERROW,
    IDC_CLR_SORTED,
    IDC_SORTEDALPHA,
    // As with the other spins, its id is its edit's plus one: 1216 and 1217.
    IDC_SPIN_SORTEDALPHA,
    IDC_CLR_SELECTED,
    IDC_CLR_HEADERTEXT,
    IDC_CLR_INFOTEXT,
    IDC_CLR_PAGINGBORDER,
    IDC_CLR_PAGINGBACKGROUND,
    IDC_CLR_PAGINGTEXT,
    IDC_CLR_CONTROLCOLLAPSED,
    IDC_CLR_CONTROLEXPANDED,
    IDC_PADDINGTOP,
    IDC_SPIN_PADDINGTOP,
    IDC_PADDINGRIGHT,
    IDC_SPIN_PADDINGRIGHT,
    IDC_PADDINGBOTTOM,
    IDC_SPIN_PADDINGBOTTOM,
    IDC_PADDINGLEFT,
    IDC_SPIN_PADDINGLEFT,
    IDC_CLR_BUTTONTEXT,
    IDC_BUTTONRADIUS,
    IDC_SPIN_BUTTONRADIUS,
    IDC_BUTTONSPACING,
    IDC_SPIN_BUTTONSPACING,
    IDC_CLR_BUTTONBACKGROUND,
    IDC_CLR_BUTTONHOVER,
};

extern const DialogTemplate kStylePageTemplate;

// The items the template gives a list, in order (the two font-style lists).
struct TemplateListItems {
    // Id of the combo box that the items belong to.
    int id;
    // Refers to strings owned elsewhere; position in the span is the item's index.
    std::span<const char16_t* const> items;
};
extern const std::span<const TemplateListItems> kStylePageListItems;
