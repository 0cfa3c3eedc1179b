#pragma once
#include "qtlayer/controls.h"
#include "qtlayer/window.h"
#include <QStringList>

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

} // namespace tav::test
