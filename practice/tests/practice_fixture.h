#pragma once
// A fresh practice window for each test, with the outside world replaced: a clock the
// test moves, counted beeps, a fixed date and font list, seeded sums, and award pictures
// of its own, so every picture a well may show is a distinct object.
#include "common/pictures.h"
#include "common/quit_dialogs.h"
#include "practice/practice_window.h"
#include "qtlayer/controls.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"
#include "sums/random.h"
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace tav::test {

class PracticeFixture {
public:
    qint64 now = 3600;  // ticks
    int beeps = 0;
    QStringList fonts{"DejaVu Sans", "Zapf Dingbats"};
    QTemporaryDir pictures;

    PracticeFixture()
    {
        for (Pic p : {Pic::Star, Pic::Medal, Pic::Cup, Pic::bomb, Pic::Incol1, Pic::Incol2,
                      Pic::Incol3, Pic::Incol4, Pic::Incol5, Pic::Incol6}) {
            QImage img(32, 32, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(int(p) * 30 % 360, 200, 200));
            img.save(pictures.filePath(pictureFileName(p)), "PNG");
        }
        setResourceFolder(pictures.path());
        forgetPictures();
    }

    ~PracticeFixture() { close(); }

    Window1* open(quint64 seed = 7)
    {
        resetSharedState();
        seedRandom(seed);
        seams().ticks = [this] { return now; };
        seams().beep = [this] { ++beeps; };
        seams().todayShortDate = [] { return QStringLiteral("13/12/2025"); };
        seams().installedFonts = [this] { return fonts; };
        window_ = instance<Window1>();
        return window_;
    }

    void close()
    {
        if (!window_)
            return;
        Module1.switch_ = 1;
        for (AppWindow* d : {static_cast<AppWindow*>(existing<QuitDialogBox>()),
                             static_cast<AppWindow*>(existing<QuitDialogBox2>())})
            if (d)
                d->close();
        window_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_ = nullptr;
        Window1::hooks() = {};
        seams() = {};
        setResourceFolder({});
        forgetPictures();
    }

    Window1& w() { return *window_; }

    // Sets up a session: topic, type, level and name, then "Practise Now".
    void start(int type, const QString& name = "Ann", bool whole = false, bool easy = false)
    {
        w().popup("PopupMenu2")->setListIndex(whole ? 1 : 0);
        w().radio(type)->click();
        w().popup("PopupMenu1")->setListIndex(easy ? 1 : 0);
        QTest::keyClicks(w().field("NameField"), name);
        push(w().button("StartButton"));
    }

    // The expected answer of the sum on screen, as the pupil would type it.
    static QString rightAnswer() { return Module1.Ans1[Module1.N]; }
    static QString wrongAnswer() { return rightAnswer() == "7" ? "8" : "7"; }

    // Types an answer and presses OK; then Continue when more is asked.
    void answer(const QString& typed)
    {
        w().field("Answer1")->setText(typed);
        push(w().button("OKButton"));
    }
    void next() { push(w().button("ContinueButton")); }

private:
    QPointer<Window1> window_;
};

} // namespace tav::test
