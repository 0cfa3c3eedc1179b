#include "lesson_registry.h"
#include "signs.h"
#include "gains_losses.h"
#include "explosions.h"
#include "brackets.h"
#include "qtlayer/window_registry.h"
#include "qtlayer/window.h"

namespace tav {

namespace {
// Shows the lesson's one instance, built afresh when it is not open.
template <class W>
void registerLesson(const char* name)
{
    RegisterHelpWindow(name, [] { bringToFront(instance<W>()); });
}
} // namespace

void registerLessonWindows()
{
    // One line per lesson window.
    registerLesson<Revision>("Revision");
    registerLesson<Revision2>("Revision2");
    registerLesson<Revision3>("Revision3");
    registerLesson<Revision4>("Revision4");
}

} // namespace tav
