#include "run_picture.h"
#include <QPainter>
#include <algorithm>

namespace tav {

namespace {
// Rows painted at a time: a small band instead of a whole-picture copy on every paint.
constexpr int kBandRows = 16;

bool everyPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return false;
    }
    return true;
}
} // namespace

RunPicture::RunPicture(const QImage& image)
{
    if (image.isNull())
        return;
    // The formats a QPixmap keeps: opaque pictures lose their alpha channel.
    format_ = everyPixelOpaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = image.convertToFormat(format_);
    size_ = QSize(pixels.width(), 0);
    rowStarts_.reserve(std::size_t(pixels.height()) + 1);
    for (int y = 0; y < pixels.height(); ++y)
        addRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)));
    runs_.shrink_to_fit();
}

RunPicture::RunPicture(int width) : size_(std::max(width, 0), 0) {}

void RunPicture::addRow(const QRgb* line)
{
    if (rowStarts_.empty())
        rowStarts_.push_back(0);
    for (int x = 0; x < size_.width();) {
        const QRgb colour = line[x];
        const QRgb* end = std::find_if(line + x + 1, line + size_.width(), [colour](QRgb p) { return p != colour; });
        x = int(end - line);
        runs_.push_back({colour, x});
    }
    rowStarts_.push_back(int(runs_.size()));  // where the next row starts, and the end of this one
    size_.setHeight(size_.height() + 1);
}

// Fills the band's rows with the picture's rows from `top`, columns from `left`.
void RunPicture::fillRows(QImage& band, int top, int left) const
{
    const int right = left + band.width();
    for (int row = 0; row < band.height(); ++row) {
        QRgb* out = reinterpret_cast<QRgb*>(band.scanLine(row)) - left;
        const Run* first = runs_.data() + rowStarts_[std::size_t(top + row)];
        const Run* last = runs_.data() + rowStarts_[std::size_t(top + row) + 1];
        // The first run that ends after `left`.
        const Run* run = std::upper_bound(first, last, left, [](int x, const Run& r) { return x < r.end; });
        for (int x = left; x < right; ++run) {
            const int end = std::min(run->end, right);
            std::fill(out + x, out + end, run->colour);
            x = end;
        }
    }
}

void RunPicture::draw(QPainter& painter, const QRect& exposed) const
{
    const QRect area = exposed & QRect(QPoint(0, 0), size_);
    if (area.isEmpty())
        return;
    QImage band(area.width(), std::min(kBandRows, area.height()), format_);
    for (int top = area.top(); top <= area.bottom(); top += band.height()) {
        const int rows = std::min(band.height(), area.bottom() + 1 - top);
        if (rows < band.height())
            band = QImage(area.width(), rows, format_);
        fillRows(band, top, area.left());
        painter.drawImage(QPoint(area.left(), top), band);
    }
}

QImage RunPicture::toImage() const
{
    QImage image(size_, format_);
    if (!image.isNull())
        fillRows(image, 0, 0);
    return image;
}

} // namespace tav
