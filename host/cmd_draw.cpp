/*
 * Paints one stored table's editor placeholder into an in-memory picture and writes that picture
 * as a PNG. The arguments are checked first, then the module restores the object, and a Qt
 * application is started that can paint without a display. The PNG is encoded into memory before
 * the output path is touched, so a failed encoding writes no file.
 */
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "host/command.h"
#include "host/gui_app.h"
#include "host/host_error.h"
#include "host/table_file.h"
#include "platform/int_text.h"
#include "platform/ui/painter_dc.h"

namespace {

QSize ParseSize(const std::string& text) {
    // "640x480" splits at index 3 into 640 and 480. The npos test has to come first, because x + 1
    // would then wrap to 0 and read the whole text as the height.
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string::npos || !ParseWholeNumber(FromUtf8(text.substr(0, x)), width) ||
        !ParseWholeNumber(FromUtf8(text.substr(x + 1)), height) || width < 1 || height < 1 || width > 10000 ||
        height > 10000) {
        throw HostError("the size must be WIDTHxHEIGHT in pixels, 1 to 10000 each, not '" + text + "'");
    }
    return QSize(width, height);
}

}  // namespace

int RunDraw(HostContext& host, CommandArgs args) {
    if (args.size() != 3) throw HostError("draw needs FILE WxH OUT.png (foldgrid draw --help)");
    const QSize size = ParseSize(args[1]);
    TableObject object = OpenTable(host.module(), args[0]);
    const auto app = StartGuiApplication(true);

    // The editor's page behind the object: the placeholder leaves its inside unpainted.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must end before the image is saved, hence the inner block.
        QPainter painter(&image);
        CPainterDC dc(painter);
        Rect rect{0, 0, size.width(), size.height()};
        object->Draw(&dc, &rect);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw HostError("cannot encode the picture as PNG");
    WriteFileAtomically(args[2], png.constData(), static_cast<std::size_t>(png.size()));
    return 0;
}
