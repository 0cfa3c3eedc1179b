// Build tool: decodes a picture with Qt and writes its pixels as a C++ header, so that the
// program can show it without loading a decoder at start-up.
// usage: icon_pixels PICTURE HEADER
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels PICTURE HEADER\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray text = "// Made by icon_pixels from " + QByteArray(argv[1]).split('/').last() + "; do not edit.\n"
        "#pragma once\n"
        "constexpr int windowIconWidth = " + QByteArray::number(image.width()) + ";\n"
        "constexpr int windowIconHeight = " + QByteArray::number(image.height()) + ";\n"
        "constexpr unsigned int windowIconPixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        text += "\n   ";
        for (int x = 0; x < image.width(); ++x)
            text += " 0x" + QByteArray::number(image.pixel(x, y), 16) + "u,";
    }
    text += "\n};\n";
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
