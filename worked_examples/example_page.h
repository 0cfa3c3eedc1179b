#pragma once
#include "page_data.h"
#include "qtlayer/window.h"

namespace tav {

// A worked-example page: a fixed window of texts, rules and lines built from its data,
// with "Back", "Close" and "Next". Opened before the first sum it is a link of its chain
// (Back and Next shown); opened as help it stands alone, "Close" being the default button.
class ExamplePage : public AppWindow {
    Q_OBJECT
public:
    explicit ExamplePage(PageData data);

    const QString& pageName() const { return data_.name; }
    PageFamily family() const { return data_.family; }
    // The buttons' names in this page's family.
    QString backButtonName() const;
    QString nextButtonName() const;

    void CButton_Action();
    void NextButton_Action();
    void BackButton_Action();

protected:
    void buildControls() override;
    void openEvent() override;

private:
    void addButton(const QString& name);
    void addElement(const PageElement& e);
    void leaveFor(const QString& neighbour);
    PageData data_;
    QStringList buttonsBuilt_;
};

} // namespace tav
