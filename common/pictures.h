#pragma once
#include "qtlayer/run_picture.h"
#include <QPixmap>
#include <QString>

namespace tav {

// The named pictures of the program, read from the resource folder on first use.
// A picture that loaded is kept for the run and the same object is returned every
// time (callers compare pictures by identity); a missing or unreadable file gives
// nullptr and is tried again on the next call.
enum class Pic {
    bomb, Star, Medal, Cup, Incol1, Incol2, Incol3, Incol4, Incol5, Incol6, TVXBack2,
    Positive, Negative, white, Lorry1, Lorry2, Lorry3, Lorry4,
    P1, P2, P3, P4, P5, P6, N1, N2, N3, N4, N5, Positive2, Negative2, Blank,
    NExplode, NExplode2, NExplode3, NExplode4, NExplode5, NExplode6, NExplode7, NExplode8,
    NExplode9, NExplode10, NExplode11, NExplode12, NExplode13, NExplode14,
    Banner3, Banner4, TVXIcon, TVXSelectType,
    Count
};

const QPixmap* picture(Pic which);
// The same picture kept as runs of one colour, for a window's backdrop: far less memory
// than its pixels for the large flat pictures. Kept and retried like picture().
const RunPicture* backdropPicture(Pic which);
QString pictureFileName(Pic which);

// The folder the pictures are read from: resourceFolderFor() the executable's folder.
// Tests may point it elsewhere.
QString resourceFolder();
// For a program in exeFolder: resources/ beside it (the build tree), else the data folder
// it is installed with (share/tavrenix/resources); "" when neither exists.
QString resourceFolderFor(const QString& exeFolder);
// The installed data folder as seen from the installed program's folder.
QString installedResourcesFromBinDir();
void setResourceFolder(const QString& folder);
// Forgets every loaded picture (tests only).
void forgetPictures();

// Reads a picture file of any of the program's formats (GIF, JPEG, PNG, PICT),
// recognising files without an extension by their content.
QImage readPictureFile(const QString& path);

// One accessor per picture, named as the windows use them.
#define TAV_PICTURE(name) inline const QPixmap* name() { return picture(Pic::name); }
TAV_PICTURE(bomb) TAV_PICTURE(Star) TAV_PICTURE(Medal) TAV_PICTURE(Cup)
TAV_PICTURE(Incol1) TAV_PICTURE(Incol2) TAV_PICTURE(Incol3) TAV_PICTURE(Incol4)
TAV_PICTURE(Incol5) TAV_PICTURE(Incol6) TAV_PICTURE(TVXBack2)
TAV_PICTURE(Positive) TAV_PICTURE(Negative) TAV_PICTURE(white)
TAV_PICTURE(Lorry1) TAV_PICTURE(Lorry2) TAV_PICTURE(Lorry3) TAV_PICTURE(Lorry4)
TAV_PICTURE(P1) TAV_PICTURE(P2) TAV_PICTURE(P3) TAV_PICTURE(P4) TAV_PICTURE(P5) TAV_PICTURE(P6)
TAV_PICTURE(N1) TAV_PICTURE(N2) TAV_PICTURE(N3) TAV_PICTURE(N4) TAV_PICTURE(N5)
TAV_PICTURE(Positive2) TAV_PICTURE(Negative2) TAV_PICTURE(Blank)
TAV_PICTURE(NExplode) TAV_PICTURE(NExplode2) TAV_PICTURE(NExplode3) TAV_PICTURE(NExplode4)
TAV_PICTURE(NExplode5) TAV_PICTURE(NExplode6) TAV_PICTURE(NExplode7) TAV_PICTURE(NExplode8)
TAV_PICTURE(NExplode9) TAV_PICTURE(NExplode10) TAV_PICTURE(NExplode11) TAV_PICTURE(NExplode12)
TAV_PICTURE(NExplode13) TAV_PICTURE(NExplode14)
TAV_PICTURE(Banner3) TAV_PICTURE(Banner4) TAV_PICTURE(TVXIcon) TAV_PICTURE(TVXSelectType)
#undef TAV_PICTURE

// Incol1..Incol6 by number (1 to 6), for the award wells.
const QPixmap* Incol(int k);

} // namespace tav
