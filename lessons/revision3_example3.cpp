// Example 3, "+4 – 6": each click on its "Continue" runs one step, found from what the
// window already shows, testing the last step first.
#include "revision3.h"
#include "common/pictures.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

void Revision3::PushButton1_Action()
{
    auto* button = control<QAbstractButton>("PushButton1");
    if (shown("StaticText113")) {
        // Hand over to Example 4, which starts again from stage 0.
        showControls({"StaticText57", "StaticText4", "StaticText5", "PushButton2"});
        button->hide();
        z = 0;
    } else if (shown("StaticText56")) {
        showControls({"StaticText113"});
    } else if (shown("StaticText50")) {
        showControls({"StaticText51", "StaticText52", "StaticText53", "StaticText54", "StaticText55",
                      "StaticText56"});
    } else if (shown("StaticText47")) {
        showControls({"StaticText49", "StaticText50"});
    } else if (text("StaticText3") == QStringLiteral("–2")) {
        showControls({"StaticText47", "StaticText48"});
    } else if (z == 4) {
        setText("StaticText3", QStringLiteral("–2"));
        showControls({"Line2"});
    } else if (z == 1) {
        // The running picture: the loss row starts low and rises into the gain row.
        z = 2;
        button->setEnabled(false);
        button->setText("Wait");
        SpriteSurface* s = spriteSurface(2);
        placeBlocks(s, Positive(), std::span(PSprite).subspan(1, 4), 0);
        placeBlocks(s, Negative(), std::span(NSprite).subspan(1, 6), 44);
        for (int i = 1; i <= 6; ++i)
            NSprite[i]->Group = -1;
        for (int i = 1; i <= 4; ++i)
            PSprite[i]->Group = 1;
        s->Run();
    } else {
        // The still picture: four gains over six losses; its surface stops in its first frame.
        z = 1;
        SpriteSurface* s = spriteSurface(1);
        placeBlocks(s, Positive(), std::span(PSprite).subspan(1, 4), 0);
        placeBlocks(s, Negative(), std::span(NSprite).subspan(1, 6), 26);
        s->Run();
        showControls({"StaticText12", "StaticText31", "StaticText44", "Line1"});
    }
}

} // namespace tav
