#pragma once
#include "qtlayer/window.h"

namespace tav {

class StaticText;

// The about window: icon, name, version, author, credits and rights, with two labels that
// work as links to the maker's web site.
class AboutBox : public AppWindow {
    Q_OBJECT
public:
    AboutBox();

    void PushButton1_Action();
    // The links: StaticText2 shows and opens the site's address, StaticText4 (the version)
    // opens the same site under its web server's name.
    void Link_MouseEnter(StaticText* link);
    void Link_MouseExit(StaticText* link);
    void Link_MouseUp(StaticText* link);

protected:
    void buildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tav
