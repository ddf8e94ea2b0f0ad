// The help document's pages as the guide's layout makes them: no page left mostly blank
// but the last, pictures beside no more text than their height holds, tables whole on a
// page or with their header row on each.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <map>

#include "docs/guide_layout.h"
#include "tests/support/temp_folder.h"

namespace {

class GuideLayout : public testing::Test {
protected:
    void SetUp() override {
        QFile guide(QStringLiteral(FOLDGRID_SOURCE_DIR "/docs/user_guide.md"));
        ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
        SetUpPaper(m_writer);
        LoadGuide(m_document, m_writer, QString::fromUtf8(guide.readAll()), QStringLiteral(FOLDGRID_SOURCE_DIR "/docs"));
        LayOutGuide(m_document);
    }

    QRectF BoxOf(const QTextBlock& block) { return m_document.documentLayout()->blockBoundingRect(block); }

    qreal PageHeight() const { return m_document.pageSize().height(); }

    // Each table of the document but the pictures set beside their text, which have no header.
    std::vector<QTextTable*> Tables(bool besides) {
        std::vector<QTextTable*> tables;
        for (QTextFrame* frame : m_document.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table) continue;
            const bool beside = table->rows() == 1 && table->columns() == 2 &&
                                m_document.findBlock(table->cellAt(0, 0).firstPosition()).begin().fragment().charFormat().isImageFormat();
            if (beside == besides) tables.push_back(table);
        }
        return tables;
    }

    TempFolder m_folder;
    QPdfWriter m_writer{QString::fromStdString((m_folder.path() / "guide.pdf").string())};
    QTextDocument m_document;
};

TEST_F(GuideLayout, NoPageButTheLastIsMostlyBlank) {
    std::map<int, qreal> reached;  // how far down each page its content goes
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = BoxOf(block);
        const int page = PageOf(m_document, box.top());
        reached[page] = std::max(reached[page], box.bottom() - page * PageHeight());
    }
    ASSERT_GE(reached.size(), 4u);
    const int last = reached.rbegin()->first;
    for (const auto& [page, bottom] : reached) {
        if (page == last) continue;
        EXPECT_GT(bottom / PageHeight(), 0.6) << "page " << page + 1;
    }
}

TEST_F(GuideLayout, APictureHasBesideItNoMoreTextThanItsHeightHolds) {
    const std::vector<QTextTable*> besides = Tables(true);
    ASSERT_FALSE(besides.empty());
    for (QTextTable* table : besides) {
        const QRectF picture = BoxOf(m_document.findBlock(table->cellAt(0, 0).firstPosition()));
        const QRectF text = BoxOf(m_document.findBlock(table->cellAt(0, 1).lastPosition()));
        // A line more at most.
        EXPECT_LE(text.bottom() - picture.bottom(), QFontMetricsF(m_document.defaultFont(), &m_writer).lineSpacing());
        EXPECT_EQ(PageOf(m_document, picture.top()), PageOf(m_document, text.bottom()));
    }
}

TEST_F(GuideLayout, TablesStayOnOnePageOrRepeatTheirHeaderRow) {
    const std::vector<QTextTable*> tables = Tables(false);
    ASSERT_GE(tables.size(), 2u);
    for (QTextTable* table : tables) {
        EXPECT_EQ(table->format().headerRowCount(), 1);
        const QRectF box = m_document.documentLayout()->frameBoundingRect(table);
        if (box.height() < PageHeight()) {
            EXPECT_EQ(PageOf(m_document, box.top()), PageOf(m_document, box.bottom() - 1)) << table->rows() << " rows";
        }
    }
}

}  // namespace
