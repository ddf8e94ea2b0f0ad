// Lays the user guide out on paper for the help document: chapters, pictures beside
// their text or alone, tables, page breaks, page numbers.
#include "docs/guide_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Lengths in the document are pixels at 96 per inch; the layout scales them to the paper.
constexpr qreal kPixelsPerMm = 96 / 25.4;
constexpr qreal kBesideWidth = 80 * kPixelsPerMm;  // a picture with its text beside it
constexpr qreal kAloneWidth = 165 * kPixelsPerMm;  // a picture on its own: the text width
constexpr qreal kGutter = 5 * kPixelsPerMm;
constexpr qreal kMarginMm = 22;
constexpr qreal kFooterMm = 8;  // below the text, for the page number

bool IsHeading(const QTextBlock& block) { return block.blockFormat().headingLevel() > 0; }

bool InTable(const QTextBlock& block) { return QTextCursor(block).currentTable() != nullptr; }

// A paragraph that holds one picture and nothing else.
bool IsPicture(const QTextBlock& block) {
    return block.length() == 2 && block.begin().fragment().charFormat().isImageFormat() && !InTable(block);
}

void BreakPageBefore(const QTextBlock& block) {
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
}

// The first steps stand on a page of their own: the chapter after them begins a page.
// The other chapters follow on, so that a short one leaves no page mostly blank.
void StartAfterTheFirstSteps(QTextDocument& document) {
    int chapters = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2 && ++chapters == 2) {
            BreakPageBefore(block);
            return;
        }
    }
}

// A table that runs onto the next page shows its header row there again.
void RepeatTableHeaders(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() < 2) continue;
        QTextTableFormat format = table->format();
        format.setHeaderRowCount(1);
        table->setFormat(format);
    }
}

// The paragraphs after a picture, up to the next heading, table or picture.
QList<QTextBlock> TextAfter(const QTextBlock& picture) {
    QList<QTextBlock> text;
    for (QTextBlock block = picture.next(); block.isValid(); block = block.next()) {
        if (IsHeading(block) || InTable(block) || IsPicture(block)) break;
        text.append(block);
    }
    return text;
}

QSizeF NaturalSize(const QTextDocument& document, const QTextImageFormat& picture) {
    return document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>().size();
}

// The picture at its own size, or narrowed to the widest it may be.
QTextImageFormat Scaled(const QTextDocument& document, QTextImageFormat picture, qreal widest) {
    const QSizeF size = NaturalSize(document, picture);
    const qreal scale = size.width() > widest ? widest / size.width() : 1;
    picture.setWidth(size.width() * scale);
    picture.setHeight(size.height() * scale);
    return picture;
}

QTextImageFormat PictureOf(const QTextBlock& block) { return block.begin().fragment().charFormat().toImageFormat(); }

// Sets a picture and the text after it, up to last, side by side in a borderless table,
// as one step that the document can undo.
QTextTable* PutBeside(QTextDocument& document, const QTextBlock& picture, const QTextBlock& last) {
    const QTextImageFormat image = Scaled(document, PictureOf(picture), kBesideWidth);
    const int end = last.position() + last.length() - 1;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(picture.next().position());
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QTextDocumentFragment text = cursor.selection();
    cursor.setPosition(picture.position());
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();

    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setBottomMargin(3 * kPixelsPerMm);
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, image.width() + kGutter),
                                      QTextLength(QTextLength::VariableLength, 0)});
    QTextTable* table = cursor.insertTable(1, 2, format);
    table->cellAt(0, 0).firstCursorPosition().insertImage(image);
    table->cellAt(0, 1).firstCursorPosition().insertFragment(text);
    cursor.endEditBlock();
    return table;
}

// How many of the paragraphs beside the picture end by its foot (a line more at most),
// and so leave no narrow column running on below it; at least one.
int ParagraphsThatFit(QTextDocument& document, QTextTable* table) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QTextTableCell picture = table->cellAt(0, 0);
    const QTextTableCell text = table->cellAt(0, 1);
    const QTextBlock firstText = document.findBlock(text.firstPosition());
    const qreal foot = layout->blockBoundingRect(document.findBlock(picture.firstPosition())).bottom() +
                       QFontMetricsF(document.defaultFont(), layout->paintDevice()).lineSpacing();
    int fitting = 0;
    for (QTextBlock block = firstText; block.isValid() && block.position() <= text.lastPosition(); block = block.next()) {
        if (fitting > 0 && layout->blockBoundingRect(block).bottom() > foot) break;
        ++fitting;
    }
    return fitting;
}

// A picture narrow enough stands beside as much of the text after it as its height
// holds, the rest running on below at full width; a wider one stands alone at its own
// size, or the width of the text when it is wider, so that its labels stay readable.
void LayOutPictures(QTextDocument& document) {
    QList<int> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (IsPicture(block)) pictures.append(block.position());
    }
    // From the end, so that the places still to visit stay where they were.
    std::reverse(pictures.begin(), pictures.end());
    for (int position : pictures) {
        const QTextBlock picture = document.findBlock(position);
        const QList<QTextBlock> text = TextAfter(picture);
        if (!text.isEmpty() && NaturalSize(document, PictureOf(picture)).width() <= kBesideWidth) {
            // Laid out once with all of it, to see how much fits, then again with that.
            const int fitting = ParagraphsThatFit(document, PutBeside(document, picture, text.last()));
            document.undo();
            const QTextBlock again = document.findBlock(position);
            PutBeside(document, again, TextAfter(again)[fitting - 1]);
            continue;
        }
        QTextCursor cursor(picture);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.insertImage(Scaled(document, cursor.charFormat().toImageFormat(), kAloneWidth));
    }
}

QRectF BoxOf(const QTextDocument& document, const QTextBlock& block) {
    return document.documentLayout()->blockBoundingRect(block);
}

// Markdown leaves an empty paragraph before a table; it is skipped when looking around one.
QTextBlock NextContent(QTextBlock block) {
    do block = block.next(); while (block.isValid() && block.length() == 1);
    return block;
}

QTextBlock PreviousContent(QTextBlock block) {
    do block = block.previous(); while (block.isValid() && block.length() == 1);
    return block;
}

// A picture with its text never straddles two pages, nor does a table shorter than a
// page (a longer one repeats its header row on each page), and a heading never ends a
// page: each moves to the next page, a picture or table with the heading right above it.
void KeepTogether(QTextDocument& document) {
    const qreal pageHeight = document.pageSize().height();
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const QRectF box = document.documentLayout()->frameBoundingRect(table);
        if (PageOf(document, box.top()) == PageOf(document, box.bottom() - 1) || box.height() >= pageHeight) continue;
        const QTextBlock above = PreviousContent(document.findBlock(table->firstPosition()));
        if (above.isValid() && IsHeading(above)) {
            BreakPageBefore(above);
            continue;
        }
        QTextFrameFormat format = table->frameFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFrameFormat(format);
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = NextContent(block);
        if (IsHeading(block) && next.isValid() &&
            PageOf(document, BoxOf(document, block).top()) != PageOf(document, BoxOf(document, next).top())) {
            BreakPageBefore(block);
        }
    }
}

}  // namespace

void SetUpPaper(QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm - kFooterMm), QPageLayout::Millimeter);
}

void LoadGuide(QTextDocument& document, QPdfWriter& writer, const QString& markdown, const QString& folder) {
    // Pictures are found beside the guide.
    document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // Laid out on the paper itself, so that the page breaks are known before printing.
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(writer.width(), writer.height() - kFooterMm / 25.4 * writer.resolution()));
    document.setMarkdown(markdown);
}

// Characters the document's fonts have no glyph for would print as empty boxes: the
// guide names each, and no document is written.
bool EveryCharacterHasAGlyph(const QTextDocument& document, const char* guide) {
    bool whole = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFont font = fragment.charFormat().font().resolve(document.defaultFont());
            const QRawFont raw = QRawFont::fromFont(font);
            const QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                char32_t c = text[i].unicode();
                if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                    c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                    ++i;
                }
                if (c < 0x20 || QChar::isSpace(c) || c == QChar::ObjectReplacementCharacter || raw.supportsCharacter(c))
                    continue;
                std::fprintf(stderr, "foldgrid_help_pdf: %s: %s has no glyph for U+%04X in \"...%s...\": it would print as a box\n",
                             guide, qUtf8Printable(raw.familyName()), unsigned(c),
                             qUtf8Printable(text.mid(std::max<qsizetype>(0, i - 30), 60)));
                whole = false;
            }
        }
    }
    return whole;
}

void LayOutGuide(QTextDocument& document) {
    StartAfterTheFirstSteps(document);
    RepeatTableHeaders(document);
    LayOutPictures(document);
    KeepTogether(document);
}

int PageOf(const QTextDocument& document, qreal y) { return int(std::floor(y / document.pageSize().height())); }

void PrintPages(QTextDocument& document, QPdfWriter& writer) {
    QPainter painter(&writer);
    painter.setFont(document.defaultFont());
    const QSizeF page = document.pageSize();
    const QRectF footer(0, page.height(), page.width(), writer.height() - page.height());
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0) writer.newPage();
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, QString::number(index + 1));
    }
}

