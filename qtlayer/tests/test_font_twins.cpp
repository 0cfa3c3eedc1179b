// Font names the windows ask for, as fontconfig serves them.
#include "qtlayer/fonts.h"
#include "testing/test_main.h"
#include <QFontDatabase>
#include <QFontInfo>

using namespace tav;

class TestFontTwins : public QObject {
    Q_OBJECT
private slots:
    // fonts-urw-base35 installs the symbol font as D050000L and aliases "Zapf Dingbats" to
    // it; a name that only gets the general fallback, or one already listed, adds nothing.
    void namesServedByAnInstalledTwinJoinTheList()
    {
        const QStringList installed = QFontDatabase::families();
        const QString twin = QFontInfo(QFont("Zapf Dingbats")).family();  // "D050000L [urw]"
        QVERIFY(twin.startsWith("D050000L") && installed.contains(twin));
        QVERIFY(!installed.contains("Zapf Dingbats"));
        const QStringList listed = familiesWithTwins(installed, {"Zapf Dingbats", "Tavrenix Unheard Of", twin});
        QCOMPARE(listed, installed + QStringList{"Zapf Dingbats"});
    }
};

TAVRENIX_TEST_MAIN(TestFontTwins)
#include "test_font_twins.moc"
