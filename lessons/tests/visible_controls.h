#pragma once
#include "qtlayer/controls.h"
#include "qtlayer/window.h"
#include <QAbstractButton>
#include <QStringList>
#include <algorithm>

namespace tav::test {

// The names of a window's controls whose own Visible flag is on, sorted.
inline QStringList VisibleControls(const AppWindow* w)
{
    QStringList names;
    for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (isVisibleFlag(c))
            names << c->objectName();
    names.sort();
    return names;
}

// What the pupil reads on a window: the texts of its visible labels and the captions of
// its visible buttons, top to bottom and then left to right, leaving out empty ones and
// the controls named in `skip` (a randomly posed sum, say).
inline QStringList VisibleTexts(const AppWindow* w, const QStringList& skip = {})
{
    QList<QWidget*> shown;
    for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (isVisibleFlag(c) && !skip.contains(c->objectName()))
            shown << c;
    // By the table's places: a text's drawn area reaches above its box.
    const auto place = [](const QWidget* c) {
        const auto* label = qobject_cast<const StaticText*>(c);
        const QPoint p = label ? label->box().topLeft() : c->pos();
        return std::pair(p.y(), p.x());
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    QStringList texts;
    for (QWidget* c : shown) {
        QString text;
        if (auto* label = qobject_cast<StaticText*>(c))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(c))
            text = button->text();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// The controls that a press (or anything else) showed and hid, by their names.
struct VisibilityChange {
    QStringList shown, hidden;
};

inline VisibilityChange ChangeBetween(const QStringList& before, const QStringList& after)
{
    VisibilityChange c;
    for (const QString& name : after)
        if (!before.contains(name))
            c.shown << name;
    for (const QString& name : before)
        if (!after.contains(name))
            c.hidden << name;
    return c;
}

} // namespace tav::test
