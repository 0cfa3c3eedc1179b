#include "app/window_icon.h"
#include "common/pictures.h"
#include "testing/test_main.h"

using namespace tav;

// The window icon is built into the program; it must be the picture the file holds.
class TestWindowIcon : public QObject {
    Q_OBJECT
private slots:
    void theBuiltInIconIsThePictureOfItsFile()
    {
        const QPixmap* file = TVXIcon();
        QVERIFY(file);
        QCOMPARE(QPixmap::fromImage(windowIconImage()).toImage(), file->toImage());
    }
};

TAVRENIX_TEST_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
