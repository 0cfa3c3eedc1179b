/*
 * Tests the picture catalogue. Before each test the resource folder points at one temporary
 * directory and the cache is cleared; the tests write image files there and check that files are
 * read by content, that a loaded pixmap is cached, that a missing or unreadable one is tried
 * again, how the folder is found in a build tree or an install, and that the 50 catalogue names
 * are distinct. The last two tests point back to the program's own folder and check that every
 * shipped picture loads at its size and that the backdrop runs match their pixmap.
 */
#include "common/pictures.h"
#include "testing/test_main.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace tav;

namespace {
// A 1x1 red GIF, since Qt writes no GIF of its own.
const QByteArray redGif = QByteArray::fromHex(
    "47494638396101000100f00000ff0000000000"  // header, screen, two-colour table
    "21f90400000000002c00000000010001000002024401003b");

// Writes a 4×3 image filled with one colour in the given format, so later size checks can tell
// this file from a shipped one.
void writeImage(const QString& path, const char* format, QColor colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, format));
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void init()
    {
        // init runs before every test, so each test starts with an empty cache; the temporary
        // directory is a member, so files written by one test are still there for the next.
        QVERIFY(dir.isValid());
        setResourceFolder(dir.path());
        forgetPictures();
    }
    // Runs once after all tests and puts the folder setting and the cache back to empty.
    void cleanupTestCase() { setResourceFolder({}); forgetPictures(); }

    void filesWithoutExtensionAreReadByContent()
    {
        // "Cup" has no extension, so only its PNG content says what it is.
        writeImage(dir.filePath("Cup"), "PNG", Qt::yellow);
        writeImage(dir.filePath("Bomb"), "PNG", Qt::black);  // the accessor "bomb" reads "Bomb"
        writeImage(dir.filePath("TVX Icon.jpg"), "JPEG", Qt::blue);
        QFile gif(dir.filePath("Positive.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(redGif);
        gif.close();

        // A size of 4×3 shows the file just written was read, not a shipped one.
        QVERIFY(Cup() && Cup()->size() == QSize(4, 3));
        QVERIFY(bomb());
        QVERIFY(TVXIcon());
        QVERIFY(Positive());
        // The GIF is read through Qt's GIF reader, and its one pixel has to come back red.
        QCOMPARE(Positive()->toImage().pixelColor(0, 0), QColor(Qt::red));
    }

    void aLoadedPictureIsTheSameObjectEveryTime()
    {
        writeImage(dir.filePath("Cup"), "PNG", Qt::yellow);
        const QPixmap* first = Cup();
        QVERIFY(first);
        // With the file gone, the same pointer coming back shows the pixmap is held by the cache.
        QFile::remove(dir.filePath("Cup"));  // not read again
        QCOMPARE(Cup(), first);
    }

    void aMissingPictureIsTriedAgainOnTheNextCall()
    {
        QCOMPARE(Star(), nullptr);
        QFile junk(dir.filePath("Incol3"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        // A file that is not a picture gives nullptr just as a missing one does.
        QCOMPARE(Incol(3), nullptr);
        QCOMPARE(Incol(7), nullptr);

        // Once a valid file exists, the next call loads it, and Incol(3) returns the same object
        // as Incol3().
        writeImage(dir.filePath("Incol3"), "PNG", Qt::white);
        QVERIFY(Incol(3));
        QCOMPARE(Incol(3), Incol3());
    }

    // Beside the executable in the build tree, else where the program is installed with
    // its data (GNUInstallDirs, relative to the program's own folder).
    void theFolderIsFoundInTheBuildTreeOrWhereInstalled()
    {
        const QString bin = dir.filePath("prefix/bin");
        QVERIFY(QDir().mkpath(bin));
        // When neither folder exists the answer is an empty string.
        QCOMPARE(resourceFolderFor(bin), QString());  // neither: no folder, no crash

        const QString installed = QDir::cleanPath(bin + "/" + installedResourcesFromBinDir());
        QVERIFY(installed.startsWith(dir.filePath("prefix/")));
        QVERIFY(installed.endsWith("/tavrenix/resources"));
        QVERIFY(QDir().mkpath(installed));
        QCOMPARE(resourceFolderFor(bin), QDir(installed).canonicalPath());

        const QString beside = QDir(bin).filePath("resources");
        QVERIFY(QDir().mkpath(beside));
        // When both folders exist, the one beside the executable wins.
        QCOMPARE(resourceFolderFor(bin), QDir(beside).canonicalPath());
    }

    void catalogueNamesEveryFileExactly()
    {
        QCOMPARE(pictureFileName(Pic::bomb), QString("Bomb"));
        QCOMPARE(pictureFileName(Pic::TVXBack2), QString("TVX Back2.pct"));
        QCOMPARE(pictureFileName(Pic::Star), QString("Star.pict"));
        QCOMPARE(pictureFileName(Pic::NExplode14), QString("NExplode14.gif"));
        QCOMPARE(pictureFileName(Pic::TVXSelectType), QString("TVX Select Type.jpg"));
        QSet<QString> names;
        for (int i = 0; i < int(Pic::Count); ++i)
            names.insert(pictureFileName(Pic(i)));
        // 50 distinct names means no two entries share a file.
        QCOMPARE(names.size(), 50);
    }

    // The shipped pictures, read from the build's resource folder.
    void everyShippedPictureLoadsAtItsSize_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QSize>("size");
        auto row = [](Pic p, QSize s) { QTest::newRow(qPrintable(pictureFileName(p))) << int(p) << s; };
        for (Pic p : {Pic::bomb, Pic::Star, Pic::Medal, Pic::Cup, Pic::Incol1, Pic::Incol2, Pic::Incol3,
                      Pic::Incol4, Pic::Incol5, Pic::Incol6})
            row(p, {32, 32});
        row(Pic::TVXBack2, {733, 550});
        row(Pic::white, {242, 63});
        for (Pic p : {Pic::Positive, Pic::Negative, Pic::Positive2, Pic::Negative2})
            row(p, {26, 25});
        // These range loops rely on each run of Pic values being contiguous in the enum.
        for (int i = int(Pic::NExplode); i <= int(Pic::NExplode14); ++i)
            row(Pic(i), {26, 25});
        for (Pic p : {Pic::Lorry1, Pic::Lorry2, Pic::Lorry3, Pic::Lorry4})
            row(p, {46, 28});
        for (int i = int(Pic::P1); i <= int(Pic::N5); ++i)
            row(Pic(i), {24, 12});
        row(Pic::Blank, {24, 12});
        row(Pic::Banner3, {190, 20});
        row(Pic::Banner4, {190, 20});
        row(Pic::TVXIcon, {48, 48});
        row(Pic::TVXSelectType, {120, 91});
    }
    void everyShippedPictureLoadsAtItsSize()
    {
        QFETCH(int, which);
        QFETCH(QSize, size);
        // An empty folder setting undoes init's temporary directory, so the shipped files are the
        // ones read.
        setResourceFolder({});
        const QPixmap* p = picture(Pic(which));
        QVERIFY2(p, "missing or unreadable");
        QCOMPARE(p->size(), size);
    }

    // The practice window paints its backdrop from runs; they must give the pixmap's pixels.
    void theBackdropRunsHoldThePicturesPixels()
    {
        setResourceFolder({});
        const RunPicture* runs = backdropPicture(Pic::TVXBack2);
        QVERIFY(runs && TVXBack2());
        // The images are compared pixel for pixel, and a second call has to return the same cached
        // object.
        QCOMPARE(runs->toImage(), TVXBack2()->toImage());
        QCOMPARE(backdropPicture(Pic::TVXBack2), runs);
    }
};

TAVRENIX_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
