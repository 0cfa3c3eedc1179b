/*
 * Holds the help window's long texts as inline constants. Each is assembled from literal pieces
 * joined by runs of newline characters. Shown at a 12 px line pitch, each run opens a gap of known
 * height where the window places a button, a picture or a second label beside the text. Changing a
 * break count, or a sentence enough to change its wrapping, can move everything below it out of
 * line with those controls.
 */
#pragma once
#include "maker.h"
#include <QString>

// The fixed texts of the program help window's tabs. Runs of line breaks leave room for
// the controls that stand between the paragraphs.
namespace tav::help_texts {

// n newlines end the current line and leave n - 1 empty ones. For example, breaks(14) after a
// sentence leaves 13 empty lines, 13 × 12 = 156 px.
inline QString breaks(int n) { return QString(n, QChar('\n')); }

// The gap after step 1 holds the Teach Me button and the tutorialSummary label. The tests require
// the shortcut in brackets to match the menu's Teach item as this platform writes it.
inline const QString tutorial =
    QStringLiteral("The tutorial is only available before you start the practice session. Once you start your "
                   "practice, you may use the Help.\n\n\nTo use the tutorial, select 'Integers 'or 'Whole Numbers', "
                   "then\n\n1.  Click the 'Teach Me' button when it is active or use the keyboard shortcut (Ctrl+T).")
    + breaks(14) + QStringLiteral("2.  Follow the instructions in each tutorial window.\n");

inline const QString tutorialSummary = QStringLiteral(
    "The tutorial includes multiplication and division, addition and subtraction, and removal of brackets. \n\n"
    "Simple exercises after each tutorial session let users practise the concepts immediately to reinforce what "
    "has been taught. The integers are kept small so that users can concentrate on the concepts.");

// breaks(15) leaves 14 empty lines, 168 px, for the type selector mock-up. breaks(4) leaves room
// for the row of buttons before the last paragraph.
inline const QString practice =
    QStringLiteral("To begin your practice, do the following:\n\n"
                   "1.  Click a radio button to select the type of sums to do. (Click to see details.)")
    + breaks(15)
    + QStringLiteral("2.  Select the level of difficulty (Average or Easy), if available.\n\n"
                     "3.  Type in the name. (If necessary, enter your class. If the date shown is wrong, correct it.)\n\n"
                     "4.  If there are 2 players, click '2 Players' (Integers only), otherwise click 'Practice Now' "
                     "and follow \n     the instructions on screen after that.")
    + breaks(4)
    + QStringLiteral("Maximum number of sums per session: 200\n(New sums will be generated with each session.)");

// The shortcut in brackets must match the menu's Help item, as the tests check.
inline const QString help =
    QStringLiteral("The help is available when there is a sum in the main window. After doing a sum wrongly, you can "
                   "use the help to see the method. (No marks will be deducted for this.)\n"
                   "To use the help, click the 'Help Me' button (Ctrl+H).")
    + breaks(5)
    + QStringLiteral("Clicking the 'Help Me' button shows worked examples similar to the sum presented by Tavrenix. "
                     "Follow their steps to do the sum.\n(This feature is not available when in two-player mode.)");

inline const QString awardsIntro = QStringLiteral(
    "In every session awards are given for good performance to encourage users to do more sums and to do them "
    "accurately.  ");

// Each sentence sits beside its award picture. The tests derive the words "two" and "three" from
// the award rule itself, so any change to how many stars or medals come first must be written here
// too.
inline const QString awardRules =
    QStringLiteral("For addition and subtraction, the user is awarded a star for every 12 sums done correctly. "
                   "The number of correct sums needed to earn an award varies slightly with the type of sums.")
    + breaks(3) + QStringLiteral("After getting two stars, the next award will be a medal.")
    + breaks(4) + QStringLiteral("After three medals, the final award will be a cup.")
    + breaks(4)
    + QStringLiteral("A user who gets 12 sums wrong gets a 'bomb'. If he has already received awards, the 'bomb' "
                     "replaces his latest award, and he needs another award to replace the 'bomb'.");

// The tests forbid some platform words in every label. This text ends with the maker's details
// from maker.h.
inline const QString support =
    QStringLiteral("For more information, click the 'Info' button on the main window or refer to the User's Manual."
                   "\n\nSystem Requirements:\n\nA PC with Debian 12 and a desktop\n"
                   "Qt 6 (./run.sh installs what is missing)\n\n\n"
                   "To uninstall the program:\n\n"
                   "Delete the Tavrenix folder. The program keeps nothing anywhere else.\n\n\n"
                   "If you have any other questions, need support, or wish to report a bug, please contact us:\n\n")
    + maker::supportEmail + breaks(5) + maker::name + '\n' + maker::country + '\n' + maker::site;

} // namespace tav::help_texts
