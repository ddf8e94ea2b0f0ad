/*
 * Prints the module's caption, description and version and can save its toolbar picture as a PNG,
 * or prints just the path of the sample file. RunInfo reads the options first; --sample returns
 * before the module is asked for, otherwise the text is printed and the icon written last.
 */
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <memory>

#include "host/command.h"
#include "host/host_error.h"
#include "host/sample_file.h"
#include "host/table_file.h"

namespace {

QImage ToImage(const Bitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB888);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Rows follow each other without padding, three bytes a pixel: in a picture 16 wide, x
            // = 2 and y = 1 start at (16 + 2) * 3 = 54.
            const std::size_t at = (static_cast<std::size_t>(y) * bitmap.width + x) * 3;
            // Stored blue, green, red.
            image.setPixel(x, y, qRgb(bitmap.pixels[at + 2], bitmap.pixels[at + 1], bitmap.pixels[at]));
        }
    }
    return image;
}

void WriteIcon(const Module& module, const std::string& path) {
    // The deleter frees the bitmap on the throwing paths too.
    const std::unique_ptr<Bitmap, void (*)(HBITMAP)> bitmap(module.ToolbarBitmap(), DeleteObject);
    if (!bitmap) throw HostError("the module has no toolbar bitmap");
    // ToImage indexes the pixels unchecked and relies on this exact size; padded rows would be
    // refused here.
    if (bitmap->bitsPerPixel != 24 ||
        bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height * 3) {
        throw HostError("the module's toolbar bitmap is not a 24-bit picture");
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so a failure here leaves the target file untouched.
    if (!ToImage(*bitmap).save(&buffer, "PNG")) throw HostError("cannot encode the toolbar bitmap as PNG");
    WriteFileAtomically(path, png.constData(), static_cast<std::size_t>(png.size()));
}

}  // namespace

int RunInfo(HostContext& host, CommandArgs args) {
    std::string iconPath;
    bool sample = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An --icon with no path after it falls through to the refusal below.
        if (args[i] == "--icon" && i + 1 < args.size()) {
            iconPath = args[++i];
        } else if (args[i] == "--sample") {
            sample = true;
        } else {
            throw HostError("info takes only --icon FILE.png and --sample, not '" + args[i] + "'");
        }
    }
    // Only the path, so that a shell can take it as it is: sample=$(foldgrid info --sample)
    if (sample) {
        if (!iconPath.empty()) throw HostError("info --sample prints only the sample's path; leave out --icon");
        std::printf("%s\n", FindSampleFile().c_str());
        return 0;
    }
    const Module& module = host.module();
    const TableObject object = module.CreateObject();
    std::printf("caption: %s\ndescription: %s\nversion: %d\n", ToUtf8(module.ToolbarText()).c_str(),
                ToUtf8(module.Description()).c_str(), object->GetVersion());
    std::fflush(stdout);
    if (!iconPath.empty()) WriteIcon(module, iconPath);
    return 0;
}
