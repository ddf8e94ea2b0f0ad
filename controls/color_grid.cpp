/*
 * Lays out, hit-tests, steps through by key and paints a popup palette: a grid of colours with an
 * optional default box above it and an optional custom box below. SetWindowSize has to run before
 * drawing or hit-testing, because it sets the window and box rectangles they read. The window
 * rectangle is in screen coordinates, while boxes and cells are measured from the window's own
 * corner. A single integer names a colour, one of the boxes or nothing, and links hit-testing, key
 * moves and painting. The hot and chosen indexes are passed in by the caller.
 */
#include "controls/color_grid.h"

#include <QString>

#include "controls/color_messages.h"
#include "controls/picker_face.h"
#include "controls/system_colors.h"

namespace {

// Where an arrow key leads when the plain move does not reach a cell.
enum class Target { None, Default, Custom, First, Last };
// CellOrNone also takes in the state where nothing is hot, so the first key press has a row in the
// table too.
enum class From { Default, Custom, CellOrNone };

// NextHotIndex uses the first row matching both key and from. The steps of 14 equal one grid row
// only when m_nColumns is 14.
struct KeyMove {
    int key;
    From from;
    int step;  // index step from a colour cell; 0 when the key always falls back
    // Tried in order, skipping a box the grid does not have. Entries left out become None, the
    // zero enumerator, which matches no target. Each row ends in First or Last, so a matched key
    // finds a destination.
    Target fallback[3];
};

// Left and Right step through the cells in reading order, Up and Down by a row.
constexpr KeyMove kKeyMoves[] = {
    {Qt::Key_Left, From::Default, 0, {Target::Custom, Target::Last}},
    {Qt::Key_Left, From::Custom, 0, {Target::Last}},
    {Qt::Key_Left, From::CellOrNone, -1, {Target::Default, Target::Custom, Target::Last}},
    {Qt::Key_Up, From::Default, 0, {Target::Custom, Target::Last}},
    {Qt::Key_Up, From::Custom, 0, {Target::Last}},
    {Qt::Key_Up, From::CellOrNone, -14, {Target::Default, Target::Custom, Target::Last}},
    {Qt::Key_Right, From::Default, 0, {Target::First}},
    {Qt::Key_Right, From::Custom, 0, {Target::Default, Target::First}},
    {Qt::Key_Right, From::CellOrNone, 1, {Target::Custom, Target::Default, Target::First}},
    {Qt::Key_Down, From::Default, 0, {Target::First}},
    {Qt::Key_Down, From::Custom, 0, {Target::Default, Target::First}},
    {Qt::Key_Down, From::CellOrNone, 14, {Target::Custom, Target::Default, Target::First}},
};

// The right and bottom edges are outside, so rectangles that share an edge never both claim a
// point.
bool Contains(const Rect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Nothing stops the edges from crossing when the rectangle is narrower or lower than 2 * d.
Rect Inset(const Rect& rect, int d) {
    return Rect{rect.left + d, rect.top + d, rect.right - d, rect.bottom - d};
}

int RectHeight(const Rect& rect) { return rect.bottom - rect.top; }

// The save and restore keep the label's font and pen from leaking into whatever is painted next.
void DrawLabel(QPainter* painter, const Rect& rect, const Text& label, const QFont& font) {
    painter->save();
    painter->setFont(font);
    painter->setPen(GetSysColor(SysColor::WindowText));
    // QRect takes a width and height, whereas Rect stores its edges.
    painter->drawText(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                      Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdU16String(label));
    painter->restore();
}

QColor CellBackground(bool lit) {
    return lit ? ColorFromColorRef(kHighlightFill) : GetSysColor(SysColor::Window);
}

}  // namespace

// Scales 18 pixels at 96 dpi and drops the fraction: 120 dpi gives 22.5, so 22.
int CellSizeForDpi(int dpiX, int margin) {
    const int size = static_cast<int>(dpiX * (1.0 / 96.0) * 18.0);
    // The lower limit keeps the swatch visible: DrawCell insets it by margin + 1 on each side,
    // which leaves at least 5 pixels. With a margin of 3 the limit is 13.
    return size < 2 * margin + 7 ? 2 * margin + 7 : size;
}

ColorGrid::ColorGrid(int cellSize, int margin, Text defaultLabel, Text customLabel)
    : m_nCellSize(cellSize),
      m_nMargin(margin),
      m_strDefaultLabel(std::move(defaultLabel)),
      m_strCustomLabel(std::move(customLabel)) {}

// The window grows step by step: first the grid, then the default box, then the custom box, whose
// top is the height reached so far. Moving it onto the screen comes last, when the size is final.
void ColorGrid::SetWindowSize(int originX, int originY, QSize labelSize, const Rect& screen,
                              int ownerHeight) {
    const int margin = m_nMargin;
    int textWidth = 0;
    int textHeight = 0;
    if (HasDefault() || HasCustom()) {
        textWidth = labelSize.width() + 2 * margin;
        // With a margin of 3 and a label 16 high this is 30. Each box is then 33 high and adds 39
        // to the window.
        textHeight = labelSize.height() + 4 * margin + 2;
    }

    m_rcWindow = Rect{originX, originY, originX + m_nColumns * m_nCellSize + 2 * margin,
                      originY + m_nRows * m_nCellSize + 2 * margin};

    if (HasDefault()) {
        if (Width() < textWidth) m_rcWindow.right = m_rcWindow.left + textWidth;
        const int boxWidth = Width() - 2 * margin;
        m_rcDefaultBox = Rect{margin, margin, margin + boxWidth, textHeight + 2 * margin};
        m_rcWindow.bottom += RectHeight(m_rcDefaultBox) + 2 * margin;
    }
    if (HasCustom()) {
        // Both boxes use the same text width, so this widens the window only when there is no
        // default box, and the default box's width set above stays right.
        if (Width() < textWidth) m_rcWindow.right = m_rcWindow.left + textWidth;
        const int top = Height();
        m_rcCustomBox = Rect{margin, top, Width() - margin, top + margin + textHeight};
        m_rcWindow.bottom += RectHeight(m_rcCustomBox) + 2 * margin;
    }

    const int width = Width();
    const int height = Height();
    // The left edge is checked after the right one, so a window wider than the screen keeps its
    // left side visible.
    if (m_rcWindow.right > screen.right) {
        m_rcWindow.left -= m_rcWindow.right - screen.right;
        m_rcWindow.right = m_rcWindow.left + width;
    }
    if (m_rcWindow.left < screen.left) {
        m_rcWindow.left = screen.left;
        m_rcWindow.right = m_rcWindow.left + width;
    }
    // Too low to fit: open above the button instead.
    if (m_rcWindow.bottom > screen.bottom) {
        // Moves up by the popup and its owner together. With an origin of 900, a height of 200 and
        // an owner 24 high, the window spans 676 to 876.
        m_rcWindow.top -= height + ownerHeight;
        m_rcWindow.bottom = m_rcWindow.top + height;
    }
}

// On false, rect is left untouched.
bool ColorGrid::GetCellRect(int index, Rect* rect) const {
    if (index == CELL_CUSTOM) {
        *rect = m_rcCustomBox;
        return true;
    }
    if (index == CELL_DEFAULT) {
        *rect = m_rcDefaultBox;
        return true;
    }
    if (!IsColorIndex(index)) return false;
    const int left = GetColumn(index) * m_nCellSize + m_nMargin;
    int top = GetRow(index) * m_nCellSize + m_nMargin;
    // The default box starts one margin down, so this puts the first row one margin below its
    // bottom edge.
    if (HasDefault()) top += RectHeight(m_rcDefaultBox) + m_nMargin;
    *rect = Rect{left, top, left + m_nCellSize, top + m_nCellSize};
    return true;
}

// A box reports its own code as both row and column, which lets GetCellIndex turn the pair back
// into the same index.
int ColorGrid::GetRow(int index) const {
    if (IsColorIndex(index)) return index / m_nColumns;
    if (index == CELL_CUSTOM && HasCustom()) return CELL_CUSTOM;
    if (index == CELL_DEFAULT && HasDefault()) return CELL_DEFAULT;
    return -1;
}

int ColorGrid::GetColumn(int index) const {
    if (IsColorIndex(index)) return index % m_nColumns;
    if (index == CELL_CUSTOM && HasCustom()) return CELL_CUSTOM;
    if (index == CELL_DEFAULT && HasDefault()) return CELL_DEFAULT;
    return -1;
}

int ColorGrid::GetCellIndex(int row, int column) const {
    if ((row == CELL_CUSTOM || column == CELL_CUSTOM) && HasCustom()) return CELL_CUSTOM;
    if ((row == CELL_DEFAULT || column == CELL_DEFAULT) && HasDefault()) return CELL_DEFAULT;
    // The last row may be partly filled: with 14 columns and 40 colours, row 2 column 12 would be
    // index 40 and is rejected.
    if (row >= 0 && row < m_nRows && column >= 0 && column < m_nColumns &&
        row * m_nColumns + column < m_nColorCount)
        return row * m_nColumns + column;
    return CELL_NONE;
}

// If a colour occurs twice in the table, the first cell wins. A colour outside the table counts as
// custom when that box exists.
int ColorGrid::FindChosenCell(COLORREF color) const {
    if (color == CLR_DEFAULT && HasDefault()) return CELL_DEFAULT;
    for (int i = 0; i < m_nColorCount; ++i) {
        if (NamedColors[i].color == color) return i;
    }
    return HasCustom() ? CELL_CUSTOM : CELL_NONE;
}

int ColorGrid::HitTest(int x, int y) const {
    x -= m_nMargin;
    y -= m_nMargin;
    if (HasCustom() && Contains(m_rcCustomBox, x, y)) return CELL_CUSTOM;
    if (HasDefault() && Contains(m_rcDefaultBox, x, y)) return CELL_DEFAULT;
    if (HasDefault()) y -= RectHeight(m_rcDefaultBox);
    // Integer division truncates toward zero, so a point just above the grid is row 0.
    const int index = GetCellIndex(y / m_nCellSize, x / m_nCellSize);
    // A point outside the grid can divide to a row or column equal to a box code, which
    // GetCellIndex would report as that box. Only colour cells may pass here.
    return IsColorIndex(index) ? index : CELL_NONE;
}

int ColorGrid::NextHotIndex(int key, int hot) const {
    const From from = hot == CELL_DEFAULT  ? From::Default
                      : hot == CELL_CUSTOM ? From::Custom
                                           : From::CellOrNone;
    for (const KeyMove& move : kKeyMoves) {
        if (move.key != key || move.from != from) continue;
        // Testing hot itself first keeps the code for no cell from being stepped into a real
        // index. From cell 5, Up gives -9, so the fallbacks decide.
        if (move.step != 0 && IsColorIndex(hot) && IsColorIndex(hot + move.step))
            return hot + move.step;
        for (Target target : move.fallback) {
            if (target == Target::Default && HasDefault()) return CELL_DEFAULT;
            if (target == Target::Custom && HasCustom()) return CELL_CUSTOM;
            if (target == Target::First) return 0;
            if (target == Target::Last) return m_nColorCount - 1;
        }
    }
    // Reached only for keys the table does not list; the selection stays put.
    return hot;
}

void ColorGrid::DrawCell(QPainter* painter, int index, bool hot, bool chosen,
                         const QFont& font) const {
    const bool lit = hot || chosen;
    const int margin = m_nMargin;
    if (index == CELL_CUSTOM) {
        Rect box = m_rcCustomBox;
        // Frees a strip at the top of the box for the two-line separator, which is inset by 2 *
        // margin at both ends.
        box.top += 2 * margin;
        FillRect(painter, box, GetSysColor(SysColor::Window));
        const int left = m_rcCustomBox.left + 2 * margin;
        const int right = left + (m_rcCustomBox.right - m_rcCustomBox.left) - 4 * margin;
        const int top = m_rcCustomBox.top;
        FillRect(painter, Rect{left, top, right, top + 1}, GetSysColor(SysColor::ButtonShadow));
        FillRect(painter, Rect{left, top + 1, right, top + 2},
                 GetSysColor(SysColor::ButtonHighlight));
        box = Inset(box, 1);
        FillRect(painter, box, CellBackground(lit));
        if (lit) FrameRect(painter, box, ColorFromColorRef(kHighlightFrame));
        DrawLabel(painter, box, m_strCustomLabel, font);
        return;
    }
    if (index == CELL_DEFAULT) {
        FillRect(painter, m_rcDefaultBox, GetSysColor(SysColor::Window));
        const Rect box = Inset(m_rcDefaultBox, 1);
        FillRect(painter, box, CellBackground(lit));
        // This inner frame is drawn whether or not the box is lit; the highlight frame runs
        // outside it.
        FrameRect(painter, Inset(box, 2 * margin), GetSysColor(SysColor::ButtonShadow));
        if (lit) FrameRect(painter, box, ColorFromColorRef(kHighlightFrame));
        DrawLabel(painter, box, m_strDefaultLabel, font);
        return;
    }
    Rect cell;
    // Also keeps an index outside the colour range from reaching NamedColors below.
    if (!GetCellRect(index, &cell)) return;
    FillRect(painter, cell, CellBackground(lit));
    if (lit) FrameRect(painter, cell, ColorFromColorRef(kHighlightFrame));
    const Rect swatch = Inset(cell, margin + 1);
    FillRect(painter, swatch, ColorFromColorRef(NamedColors[index].color));
    FrameRect(painter, swatch, GetSysColor(SysColor::ButtonShadow));
}

// Expects the painter's origin at the window's top left corner. The background goes first because
// it covers everything, and the border last so that no cell paints over it.
void ColorGrid::paint(QPainter* painter, int hotIndex, int chosenIndex, const QFont& font) const {
    const Rect client{0, 0, Width(), Height()};
    FillRect(painter, client, GetSysColor(SysColor::Window));
    auto draw = [&](int index) {
        DrawCell(painter, index, index == hotIndex, index == chosenIndex, font);
    };
    if (HasDefault()) draw(CELL_DEFAULT);
    for (int i = 0; i < m_nColorCount; ++i) draw(i);
    if (HasCustom()) draw(CELL_CUSTOM);
    FrameRect(painter, client, GetSysColor(SysColor::ButtonShadow));
}
