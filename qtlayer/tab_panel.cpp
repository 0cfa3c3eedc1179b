/*
 * Builds tab panels whose pages are empty placeholders. Controls stay children of the window;
 * members_ records the page of each control, and showSelectedPage toggles visibility whenever the
 * current tab changes.
 */
#include "tab_panel.h"
#include "fonts.h"
#include "window.h"

namespace tav {

TabPanel::TabPanel(const QStringList& tabs, QWidget* parent) : QTabWidget(parent)
{
    // The pages are empty: the controls lie over the panel as the window's own.
    for (const QString& tab : tabs)
        addTab(new QWidget, tab);
    connect(this, &QTabWidget::currentChanged, this, &TabPanel::showSelectedPage);
}

void TabPanel::addToPage(int page, QWidget* control)
{
    members_.emplace_back(page, control);
    // Shown at once only if its page is current; page 1 is tab index 0.
    control->setVisible(page == this->page());
}

void TabPanel::showSelectedPage()
{
    // A control deleted since it was added leaves a null QPointer and is skipped.
    for (auto& [page, control] : members_)
        if (control)
            control->setVisible(page == this->page());
}

TabPanel* addTabPanel(AppWindow* window, const ControlSpec& row)
{
    // Parented to the window's surface after the earlier controls, so it draws over them.
    auto* panel = new TabPanel(row.text.split('\n'), window->surface());
    panel->setObjectName(row.name);
    if (!row.font.family.isEmpty() || row.font.size > 0)
        panel->setFont(pixelFont(row.font.family, row.font.size, row.font.bold, row.font.italic));
    panel->setGeometry(row.x, row.y, row.w, row.h);
    panel->setEnabled(row.enabled);
    panel->setVisible(row.visible);
    return panel;
}

void addPageControls(AppWindow* window, TabPanel* panel, int page, std::initializer_list<ControlSpec> table)
{
    addControls(window, table);
    for (const ControlSpec& s : table)
        panel->addToPage(page, s.index >= 0 ? window->control(s.name, s.index) : window->control(s.name));
}

} // namespace tav
