#pragma once
#include "common/pictures.h"
#include <QTemporaryDir>

// Points the picture catalogue at an empty folder while it lives, as if every picture
// file were missing.
class NoPictures {
public:
    NoPictures()
    {
        tav::setResourceFolder(empty_.path());
        tav::forgetPictures();
    }
    ~NoPictures()
    {
        tav::setResourceFolder(folder_);
        tav::forgetPictures();
    }
private:
    QTemporaryDir empty_;
    QString folder_ = tav::resourceFolder();
};
