#pragma once
#include <QString>
#include <QStringList>

namespace tav {

class ExamplePage;

// The worked-example pages by class name: the integer chain from "HelpWindow1" to
// "HelpWindow12", then the whole-number chain from "HelpWindow201" to "HelpWindow209".
const QStringList& examplePageNames();

// Registers every page with the help registry, so help and the chains show them by name.
// Called once at start-up.
void registerExamplePages();

// One page per class name: the open page, or a new one built from its data (visible,
// its Open rule applied). A closed page is forgotten.
ExamplePage* examplePage(const QString& name);
// The open page of that name, or nullptr; never builds one.
ExamplePage* existingExamplePage(const QString& name);

// Shows the page, bringing an open one to the front unchanged.
void showExamplePage(const QString& name);

} // namespace tav
