#pragma once
#include "control_table.h"
#include <QPointer>
#include <QTabWidget>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tav {

// Tabs over a framed area. The pages' controls stay ordinary controls of the window, at
// window coordinates and in the window's drawing order; the panel only shows the
// controls of the selected page and hides those of the others. Pages count from 1.
class TabPanel : public QTabWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList& tabs, QWidget* parent);
    int page() const { return currentIndex() + 1; }
    void setPage(int page) { setCurrentIndex(page - 1); }
    void addToPage(int page, QWidget* control);

private:
    void showSelectedPage();
    std::vector<std::pair<int, QPointer<QWidget>>> members_;
};

// Adds a tab panel to the window from a control row (its tabs in text, separated by
// '\n'; the row's kind is not read), drawn over the controls made before it.
TabPanel* addTabPanel(AppWindow* window, const ControlSpec& row);

// Adds one page's controls from their table, as addControls does, and puts them on that page.
void addPageControls(AppWindow* window, TabPanel* panel, int page, std::initializer_list<ControlSpec> table);

} // namespace tav
