// The placeholder the page editor shows for a table: a framed box with the caption.
#include "core/extension.h"

namespace {

// Centre, vertical centre, single line, end ellipsis.
constexpr unsigned kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

}  // namespace

void CCorvaneExtension::Draw(CDC* pDC, Rect* pRect) {
    if (!pDC || !pRect) return;
    const Rect rect = *pRect;
    pDC->Draw3dRect(rect, m_clrBorder, m_clrBorder);

    std::unique_ptr<CFont> font = pDC->CreateFontIndirect(pDC->GetDefaultGuiFont());
    CFont* oldFont = pDC->SelectFont(font.get());
    COLORREF oldColor = pDC->SetTextColor(m_clrText);
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(u"Foldgrid", rect, kCaptionFormat);
    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
    pDC->SelectFont(oldFont);
}
