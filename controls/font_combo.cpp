/*
 * Fills a combo box from a replaceable font source and ties a heap copy of each description to its
 * item. Attaching runs the source once, with Accept filtering each font; the destructor frees the
 * copies while the items still exist. The source and the count of live copies are shared by all
 * lists.
 */
#include "controls/font_combo.h"

#include <QString>
#include <QVariant>

#include "platform/ui/combo_box.h"

namespace {

FontSource& CurrentSource() {
    static FontSource source = FontconfigSource();
    return source;
}

int& LiveCount() {
    static int count = 0;
    return count;
}

// Only whole TrueType typefaces with a text character set; vertical-writing
// variants, named with a leading at sign, stay out.
bool PassesFilter(const EnumeratedFont& font) {
    if (font.fontType != TRUETYPE_FONTTYPE) return false;
    if (font.logFont.lfCharSet == SYMBOL_CHARSET) return false;
    return font.logFont.lfFaceName[0] != u'@';
}

}  // namespace

FontSource SetFontListSource(FontSource source) {
    FontSource previous = CurrentSource();
    // Lists already filled keep their items; only later fills see the new source.
    CurrentSource() = source ? std::move(source) : FontconfigSource();
    return previous;
}

CFontCombo::CFontCombo(QWidget* parent) : QComboBox(parent) {}

CFontCombo::~CFontCombo() { FreeRecords(); }

int CFontCombo::LiveRecords() { return LiveCount(); }

void CFontCombo::PreSubclassWindow() {
    if (m_bFilled) return;
    m_bFilled = true;
    const FontSource source = CurrentSource();
    if (source) source([this](const EnumeratedFont& font) { return Accept(font); });
}

bool CFontCombo::Accept(const EnumeratedFont& font) {
    if (PassesFilter(font)) {
        const int index = ComboAddString(this, FaceName(font.logFont));
        auto* copy = new LogFont(font.logFont);
        ++LiveCount();
        setItemData(index, QVariant::fromValue(reinterpret_cast<quintptr>(copy)));
    }
    // Answers true for rejected fonts too, as false would end the enumeration.
    return true;
}

// An index out of range has no data, which reads as zero and gives null. The list keeps ownership
// of the record.
const LogFont* CFontCombo::GetItemRecord(int index) const {
    return reinterpret_cast<const LogFont*>(itemData(index).value<quintptr>());
}

void CFontCombo::FreeRecords() {
    const int items = count();
    for (int i = 0; i < items; ++i) {
        const LogFont* record = GetItemRecord(i);
        if (!record) continue;
        delete record;
        --LiveCount();
        // Clearing the data keeps a second pass from freeing the record again.
        setItemData(i, QVariant());
    }
}
