// Example 4, "–2 + 5": each click on its "Continue" runs one step, found from what the
// window already shows, testing the last step first. Its blocks take the places of
// Example 3's in the sprite arrays; Example 3's sprites stay on their surfaces.
#include "revision3.h"
#include "common/pictures.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

void Revision3::PushButton2_Action()
{
    auto* button = control<QAbstractButton>("PushButton2");
    if (shown("StaticText107")) {
        // The practice row, with its first sum posed before this button goes.
        showControls({"StaticText108", "StaticText109", "StaticText110", "StaticText111", "StaticText115",
                      "Rectangle5", "EditField1"});
        push(control<QAbstractButton>("PushButton3"));
        button->hide();
    } else if (shown("StaticText106")) {
        showControls({"StaticText105", "StaticText107"});
    } else if (shown("StaticText103")) {
        showControls({"StaticText104", "StaticText106"});
    } else if (shown("StaticText114")) {
        showControls({"StaticText103"});
    } else if (shown("StaticText102")) {
        showControls({"StaticText114"});
    } else if (shown("StaticText96")) {
        showControls({"StaticText97", "StaticText98", "StaticText99", "StaticText100", "StaticText101",
                      "StaticText102"});
    } else if (shown("StaticText94")) {
        showControls({"StaticText95", "StaticText96"});
    } else if (text("StaticText4") == QStringLiteral("+3")) {
        showControls({"StaticText93", "StaticText94"});
    } else if (z == 4) {
        setText("StaticText4", QStringLiteral("+3"));
        showControls({"Line4"});
    } else if (z == 1) {
        // The running picture: the gain row starts low and rises into the two losses.
        // Only the meeting blocks collide; the three gains left over have no group.
        z = 2;
        button->setEnabled(false);
        button->setText("Wait");
        SpriteSurface* s = spriteSurface(4);
        placeBlocks(s, Negative(), std::span(NSprite).subspan(1, 2), 0);
        placeBlocks(s, Positive(), std::span(PSprite).subspan(1, 5), 44);
        for (Sprite* block : {NSprite[1], NSprite[2], PSprite[1], PSprite[2]})
            block->Group = -1;
        s->Run();
    } else {
        // The still picture: two losses over five gains; its surface stops in its first frame.
        z = 1;
        showControls({"StaticText60", "StaticText66", "StaticText80", "Line3"});
        SpriteSurface* s = spriteSurface(3);
        placeBlocks(s, Negative(), std::span(NSprite).subspan(1, 2), 0);
        placeBlocks(s, Positive(), std::span(PSprite).subspan(1, 5), 26);
        s->Run();
    }
}

} // namespace tav
