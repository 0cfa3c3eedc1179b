#include "startup_phases.h"
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <unistd.h>

namespace tav {

namespace {

double nowMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process's start on the boot clock, from /proc (in clock ticks, usually 10 ms), so the
// first mark also shows what happened before main: loading and linking the libraries.
double processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return nowMs(CLOCK_BOOTTIME);
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold blanks) start at the last ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const long hz = sysconf(_SC_CLK_TCK);
    if (fields.size() < 20 || hz <= 0)
        return nowMs(CLOCK_BOOTTIME);
    return fields[19].toDouble() * 1e3 / double(hz);  // field 22 of the whole line
}

struct PhaseClock {
    bool on = false;
    double start = 0;
    double last = 0;
};

PhaseClock& phaseClock()
{
    static PhaseClock c = [] {
        PhaseClock made;
        const char* flag = std::getenv("TAVRENIX_STARTUP_PHASES");
        made.on = flag && *flag && std::string_view(flag) != "0";
        if (made.on)
            made.start = made.last = processStartMs();
        return made;
    }();
    return c;
}

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            startupPhase("first paint");
            deleteLater();
        }
        return false;
    }
private:
    bool seen_ = false;
};

// The resident set, from /proc/self/statm (in pages), or -1.
long residentKb()
{
    long pages = 0, resident = -1;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = -1;
        std::fclose(f);
    }
    return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

bool startupPhasesLogged() { return phaseClock().on; }

void startupPhase(const char* name)
{
    PhaseClock& c = phaseClock();
    if (!c.on)
        return;
    const double now = nowMs(CLOCK_BOOTTIME);
    std::fprintf(stderr, "tavrenix start-up: %-28s at %7.1f ms  (+%6.1f ms)  resident %6ld kB\n", name,
                 now - c.start, now - c.last, residentKb());
    c.last = now;
}

void markFirstPaint(QWidget* window)
{
    if (window && startupPhasesLogged())
        window->installEventFilter(new FirstPaintWatch(window));
}

} // namespace tav
