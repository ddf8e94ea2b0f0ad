#pragma once
// The export buttons a test case turns on, applied to a fresh table object, and the header
// that stays on screen, which needs carried files of its own too.
#include "core/extension.h"

enum ButtonChoice : unsigned {
    kNoButtons = 0,
    kColVis = 1 << 0,
    kPrint = 1 << 1,
    kCopy = 1 << 2,
    kExcel = 1 << 3,
    kPdf = 1 << 4,
    kCsv = 1 << 5,
    kAllButtons = kColVis | kPrint | kCopy | kExcel | kPdf | kCsv,
    kFixedHeader = 1 << 6,
};

inline void ChooseButtons(CCorvaneExtension& table, unsigned buttons) {
    table.m_bButtonColVis = (buttons & kColVis) != 0;
    table.m_bButtonPrint = (buttons & kPrint) != 0;
    table.m_bButtonCopy = (buttons & kCopy) != 0;
    table.m_bButtonExcel = (buttons & kExcel) != 0;
    table.m_bButtonPdf = (buttons & kPdf) != 0;
    table.m_bButtonCsv = (buttons & kCsv) != 0;
    table.m_bFixedHeader = (buttons & kFixedHeader) != 0;
}
