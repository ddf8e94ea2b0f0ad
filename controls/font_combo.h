#pragma once
// CFontCombo: the font list. Filled with the installed typefaces when it is attached,
// it keeps a copy of each one's description with its item and frees them when it is
// destroyed.
#include <QComboBox>

#include "controls/font_source.h"

// Where new font lists read the installed typefaces from; an empty source restores
// fontconfig. Returns the source installed before.
FontSource SetFontListSource(FontSource source);

class CFontCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CFontCombo(QWidget* parent = nullptr);
    ~CFontCombo() override;

    // The attach step: fills the list from the typefaces installed now.
    Q_INVOKABLE void PreSubclassWindow();
    const LogFont* GetItemRecord(int index) const;

    // Description copies alive in all font lists.
    static int LiveRecords();

private:
    bool Accept(const EnumeratedFont& font);
    void FreeRecords();

    bool m_bFilled = false;
};
