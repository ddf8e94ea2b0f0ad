// Turns the user guide (Markdown, with its pictures beside it) into the help document
// that lies beside the module. Runs at build time, on the offscreen platform.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

#include "docs/guide_layout.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: foldgrid_help_pdf GUIDE.md OUT.pdf\n");
        return 2;
    }
    QFile guide(QString::fromLocal8Bit(argv[1]));
    if (!guide.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "foldgrid_help_pdf: cannot read %s\n", argv[1]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString partial = output + QStringLiteral(".part");
    bool whole = false;
    {
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("Foldgrid user guide"));
        writer.setCreator(QStringLiteral("Foldgrid"));
        SetUpPaper(writer);
        QTextDocument document;
        LoadGuide(document, writer, QString::fromUtf8(guide.readAll()), QFileInfo(guide).absolutePath());
        whole = EveryCharacterHasAGlyph(document, argv[1]);
        if (whole) {
            LayOutGuide(document);
            PrintPages(document, writer);
        }
    }
    if (!whole) {
        QFile::remove(partial);
        return 2;
    }
    // Replace the old document only with a complete one.
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "foldgrid_help_pdf: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
