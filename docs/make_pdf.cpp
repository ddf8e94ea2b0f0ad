// Turns the user guide (Markdown, with its pictures beside it) into the help document
// that lies beside the module. Runs at build time, on the offscreen platform.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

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
    QTextDocument document;
    // Pictures are found beside the guide.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(guide).absolutePath() + QLatin1Char('/')));
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(QString::fromUtf8(guide.readAll()));

    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString partial = output + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("Foldgrid user guide"));
        writer.setCreator(QStringLiteral("Foldgrid"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        document.print(&writer);
    }
    // Replace the old document only with a complete one.
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "foldgrid_help_pdf: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
