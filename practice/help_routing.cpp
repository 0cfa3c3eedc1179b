#include "help_routing.h"
#include <QList>

namespace tav {

namespace {
// The integer codes with a page of their own suffix; every other page is numbered by its code.
QString LetteredPage(int w)
{
    switch (w) {
    case 41: return "4a";
    case 42: return "4b";
    case 43: return "4c";
    case 44: return "4d";
    case 55: return "5a";
    default: return {};
    }
}
} // namespace

const QList<int>& HelpCodes()
{
    static const QList<int> codes = [] {
        QList<int> c;
        for (int w = 1; w <= 12; ++w)
            c << w;
        c << 41 << 42 << 43 << 44 << 55;
        for (int w = 201; w <= 209; ++w)
            c << w;
        return c;
    }();
    return codes;
}

QString HelpWindowName(int w, bool wholeNumbers)
{
    if (w == 0)
        return wholeNumbers ? QStringLiteral("HelpWindow201") : QStringLiteral("Revision");
    if (!HelpCodes().contains(w))
        return {};
    const QString lettered = LetteredPage(w);
    return "HelpWindow" + (lettered.isEmpty() ? QString::number(w) : lettered);
}

bool ShowHelp(int w, bool wholeNumbers) { return ShowHelpWindow(HelpWindowName(w, wholeNumbers)); }

} // namespace tav
