/*
 * Pictures are found by file name in the resource folder, decoded once and cached per Pic in two
 * function-local arrays: one of pixmaps and one of colour runs for backdrops. Both caches get
 * their bytes through pictureBytes and decode them with decodePicture, which sends PICT data to
 * the PICT reader and every other format to Qt, judged by content. A failed read stores nothing,
 * so the next call tries the file again. forgetPictures empties both caches, and setResourceFolder
 * replaces the folder search.
 */
#include "pictures.h"
#include "qtlayer/pict_reader.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QBuffer>
#include <array>
#include <memory>

namespace tav {

namespace {

// Indexed by Pic, so the names must stay in the enum's order and match its count.
constexpr std::array<const char*, int(Pic::Count)> fileNames = {
    "Bomb", "Star.pict", "Medal.pict", "Cup", "Incol1", "Incol2", "Incol3", "Incol4", "Incol5", "Incol6",
    "TVX Back2.pct", "Positive.gif", "Negative.gif", "white.gif",
    "Lorry1.gif", "Lorry2.gif", "Lorry3.gif", "Lorry4.gif",
    "P1.gif", "P2.gif", "P3.gif", "P4.gif", "P5.gif", "P6.gif",
    "N1.gif", "N2.gif", "N3.gif", "N4.gif", "N5.gif", "Positive2.gif", "Negative2.gif", "Blank.gif",
    "NExplode.gif", "NExplode2.gif", "NExplode3.gif", "NExplode4.gif", "NExplode5.gif", "NExplode6.gif",
    "NExplode7.gif", "NExplode8.gif", "NExplode9.gif", "NExplode10.gif", "NExplode11.gif",
    "NExplode12.gif", "NExplode13.gif", "NExplode14.gif",
    "Banner3.gif", "Banner4.gif", "TVX Icon.jpg", "TVX Select Type.jpg",
};

std::array<std::unique_ptr<QPixmap>, int(Pic::Count)>& cache()
{
    static std::array<std::unique_ptr<QPixmap>, int(Pic::Count)> loaded;
    return loaded;
}

std::array<std::unique_ptr<RunPicture>, int(Pic::Count)>& backdropCache()
{
    static std::array<std::unique_ptr<RunPicture>, int(Pic::Count)> loaded;
    return loaded;
}

// Empty means no override; resourceFolder then searches from the executable's folder.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString pictureFileName(Pic which) { return QString::fromUtf8(fileNames[std::size_t(which)]); }

QString resourceFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return resourceFolderFor(QCoreApplication::applicationDirPath());
}

QString installedResourcesFromBinDir() { return QStringLiteral(TAVRENIX_RESOURCES_FROM_BINDIR); }

QString resourceFolderFor(const QString& exeFolder)
{
    const QDir exe(exeFolder);
    // resources/ beside the executable wins over the installed folder. The path returned is
    // canonical, so symbolic links and ".." are resolved.
    for (const QString& candidate : {exe.filePath("resources"), exe.filePath(installedResourcesFromBinDir())})
        if (QDir(candidate).exists())
            return QDir(candidate).canonicalPath();
    return {};
}

void setResourceFolder(const QString& folder) { folderOverride() = folder; }

void forgetPictures()
{
    for (auto& slot : cache())
        slot.reset();
    for (auto& slot : backdropCache())
        slot.reset();
}

namespace {
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decodePicture(const QByteArray& data)
{
    // An empty buffer, as a missing or unreadable file gives, yields a null image without trying
    // any reader.
    if (data.isEmpty())
        return {};
    if (looksLikePict(data))
        return readPict(data);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // The buffer carries no file name, so the format can only come from the bytes; this is how
    // names without an extension, such as Bomb or Cup, are read.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QByteArray pictureBytes(Pic which)
{
    const QString folder = resourceFolder();
    return folder.isEmpty() ? QByteArray() : fileBytes(QDir(folder).filePath(pictureFileName(which)));
}

QImage readPicture(Pic which) { return decodePicture(pictureBytes(which)); }
} // namespace

QImage readPictureFile(const QString& path) { return decodePicture(fileBytes(path)); }

const QPixmap* picture(Pic which)
{
    auto& slot = cache()[std::size_t(which)];
    if (!slot) {
        QImage image = readPicture(which);
        if (image.isNull())
            return nullptr;
        slot = std::make_unique<QPixmap>(QPixmap::fromImage(std::move(image)));  // no copy of the pixels
    }
    return slot.get();
}

const RunPicture* backdropPicture(Pic which)
{
    auto& slot = backdropCache()[std::size_t(which)];
    if (!slot) {
        // The usual PICT backdrop goes straight into runs, its pixels never held whole.
        const QByteArray data = pictureBytes(which);
        // A PICT that the run reader cannot handle, like any other format, falls back to a full
        // decode and is then turned into runs.
        RunPicture runs = looksLikePict(data) ? readPictRuns(data) : RunPicture();
        if (runs.isNull()) {
            const QImage image = decodePicture(data);
            if (image.isNull())
                return nullptr;
            runs = RunPicture(image);
        }
        slot = std::make_unique<RunPicture>(std::move(runs));
    }
    return slot.get();
}

const QPixmap* Incol(int k)
{
    static constexpr Pic wells[] = {Pic::Incol1, Pic::Incol2, Pic::Incol3, Pic::Incol4, Pic::Incol5, Pic::Incol6};
    // A k outside 1 to 6 gives nullptr, just as a missing picture does.
    return k >= 1 && k <= 6 ? picture(wells[k - 1]) : nullptr;
}

} // namespace tav
