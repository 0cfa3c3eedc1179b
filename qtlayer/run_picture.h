#pragma once
#include <QImage>
#include <QSize>
#include <vector>

class QPainter;
class QRect;

namespace tav {

// A picture kept as runs of one colour along each row. A backdrop with large flat areas
// takes a small part of the memory of its pixels (the practice window's backdrop: about
// 95 kB instead of 1.6 MB), and paints exactly the same pixels.
class RunPicture {
public:
    RunPicture() = default;
    explicit RunPicture(const QImage& image);
    // An opaque picture of `width` columns whose rows a reader adds from the top with
    // addRow, so that all its pixels are never held at once.
    explicit RunPicture(int width);
    void addRow(const QRgb* line);

    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }
    // Paints the part of the picture inside `exposed`, with the picture's top left at (0, 0).
    void draw(QPainter& painter, const QRect& exposed) const;
    // The pixels, as drawing the picture's image would give them.
    QImage toImage() const;

private:
    struct Run {
        QRgb colour;
        int end; // the column after the run
    };
    void fillRows(QImage& band, int top, int left) const;

    QSize size_;
    QImage::Format format_ = QImage::Format_RGB32;
    std::vector<Run> runs_;
    std::vector<int> rowStarts_; // index of each row's first run, then the number of runs
};

} // namespace tav
