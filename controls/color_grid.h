#pragma once
// ColorGrid: the colour popup's layout, cell arithmetic, keyboard moves and drawing,
// kept apart from the window so that each can be checked on its own.
#include <QFont>
#include <QPainter>
#include <QSize>

#include "controls/named_colors.h"
#include "platform/text.h"

constexpr int CELL_NONE = -1;
constexpr int CELL_CUSTOM = -2;
constexpr int CELL_DEFAULT = -3;

// Highlight of a hot or chosen cell: fill and frame.
constexpr COLORREF kHighlightFill = 0x00C2F1FC;
constexpr COLORREF kHighlightFrame = 0x003695F2;

// Side of a cell for the screen's horizontal pixels per inch.
int CellSizeForDpi(int dpiX, int margin);

class ColorGrid {
public:
    ColorGrid(int cellSize, int margin, Text defaultLabel, Text customLabel);

    // origin: where the window goes, screen coordinates; labelSize: the larger width
    // and the larger height of the non-empty labels (ignored when both are empty).
    void SetWindowSize(int originX, int originY, QSize labelSize, const Rect& screen,
                       int ownerHeight);

    bool GetCellRect(int index, Rect* rect) const;
    int GetRow(int index) const;
    int GetColumn(int index) const;
    int GetCellIndex(int row, int column) const;
    int FindChosenCell(COLORREF color) const;
    // The cell under a client point as the mouse sees it; CELL_NONE when none.
    int HitTest(int x, int y) const;
    // The hot index after an arrow key; hot itself for any other key.
    int NextHotIndex(int key, int hot) const;
    bool HasDefault() const { return !m_strDefaultLabel.empty(); }
    bool HasCustom() const { return !m_strCustomLabel.empty(); }
    static bool IsColorIndex(int index) { return index >= 0 && index < kNamedColorCount; }

    void DrawCell(QPainter* painter, int index, bool hot, bool chosen, const QFont& font) const;
    // The whole client area: background, entries, cells and the outer frame.
    void paint(QPainter* painter, int hotIndex, int chosenIndex, const QFont& font) const;

    int Width() const { return m_rcWindow.right - m_rcWindow.left; }
    int Height() const { return m_rcWindow.bottom - m_rcWindow.top; }

    int m_nColorCount = kNamedColorCount;
    int m_nColumns = 14;
    int m_nRows = kNamedColorCount / 14 + (kNamedColorCount % 14 ? 1 : 0);
    int m_nCellSize;
    int m_nMargin;
    Text m_strDefaultLabel;
    Text m_strCustomLabel;
    Rect m_rcCustomBox;
    Rect m_rcDefaultBox;
    Rect m_rcWindow;  // screen coordinates
};
