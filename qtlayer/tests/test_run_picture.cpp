/*
 * Checks that a RunPicture built from a QImage gives what a QPixmap of the same image gives: the
 * same size, the same pixels back from toImage, and the same screen when drawn through a clip onto
 * a coloured surface. The rows vary the format, the translucency and the exposed area: the whole
 * screen, part of the picture, one pixel, a band off the picture, or a column taller than the
 * screen. A null image must report null and paint nothing.
 */
#include "qtlayer/run_picture.h"
#include "testing/test_main.h"
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

using namespace tav;

namespace {
// Flat areas with a noisy patch and single odd pixels at the row ends, as backdrops have.
QImage sample(QImage::Format format, bool translucent)
{
    QImage image(37, 23, format);
    image.fill(QColor(36, 111, 176));
    // A fixed seed keeps the noisy patch the same on every run, so a failing row can be
    // reproduced.
    QRandomGenerator random(7);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            image.setPixelColor(x, y, QColor::fromRgb(random.generate() | 0xff000000u));
    image.setPixelColor(0, 0, Qt::white);
    image.setPixelColor(36, 22, Qt::black);
    if (translucent)
        image.setPixelColor(3, 20, QColor(200, 10, 10, 90));
    return image;
}

// What the window showed before: the picture as a pixmap over a coloured surface, in `exposed`.
QImage paintedWith(const std::function<void(QPainter&, const QRect&)>& draw, const QRect& exposed)
{
    // The 41 x 27 screen is larger than the 37 x 23 sample, so a border of surface colour
    // surrounds the picture and shows any pixel drawn past its edges.
    QImage screen(41, 27, QImage::Format_RGB32);
    screen.fill(QColor(50, 140, 206));
    QPainter p(&screen);
    p.setClipRect(exposed);
    draw(p, exposed);
    return screen;
}
} // namespace

class TestRunPicture : public QObject {
    Q_OBJECT
private slots:
    void paintsThePixelsOfItsPixmap_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QRect>("exposed");
        const QRect all(0, 0, 41, 27);
        QTest::newRow("opaque, all") << sample(QImage::Format_ARGB32, false) << all;
        QTest::newRow("opaque RGB32, all") << sample(QImage::Format_RGB32, false) << all;
        QTest::newRow("translucent, all") << sample(QImage::Format_ARGB32, true) << all;
        QTest::newRow("inside a run and a noisy patch") << sample(QImage::Format_ARGB32, false) << QRect(12, 6, 9, 20);
        QTest::newRow("one pixel at a row end") << sample(QImage::Format_ARGB32, true) << QRect(36, 22, 1, 1);
        QTest::newRow("taller than a band") << sample(QImage::Format_RGB32, false) << QRect(1, 0, 5, 23);
        // x 38 to 40 lies past the picture's last column, 36, so both paths must leave only
        // surface colour there.
        QTest::newRow("outside") << sample(QImage::Format_RGB32, false) << QRect(38, 0, 3, 27);
        // The 1 x 40 column is taller than the 27-pixel screen, so its green last pixel falls
        // outside in both paths.
        QImage column(1, 40, QImage::Format_RGB32);
        column.fill(Qt::red);
        column.setPixelColor(0, 39, Qt::green);
        QTest::newRow("one column") << column << all;
    }
    void paintsThePixelsOfItsPixmap()
    {
        QFETCH(QImage, image);
        QFETCH(QRect, exposed);
        const QPixmap pixmap = QPixmap::fromImage(image);
        const RunPicture runs(image);
        QCOMPARE(runs.size(), image.size());
        QCOMPARE(runs.toImage(), pixmap.toImage());
        // The pixmap path ignores the rectangle because the clip set in paintedWith already limits
        // it; RunPicture is handed the rectangle as well.
        QCOMPARE(paintedWith([&](QPainter& p, const QRect& r) { runs.draw(p, r); }, exposed),
                 paintedWith([&](QPainter& p, const QRect&) { p.drawPixmap(0, 0, pixmap); }, exposed));
    }

    void aNullImageGivesANullPicture()
    {
        const RunPicture runs{QImage()};
        QVERIFY(runs.isNull());
        QImage screen(4, 4, QImage::Format_RGB32);
        screen.fill(Qt::blue);
        QPainter p(&screen);
        runs.draw(p, screen.rect());  // paints nothing
        p.end();
        QCOMPARE(screen.pixelColor(2, 2), QColor(Qt::blue));
    }
};

TAVRENIX_TEST_MAIN(TestRunPicture)
#include "test_run_picture.moc"
