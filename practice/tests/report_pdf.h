#pragma once
// Reports printed to a PDF in a temporary folder through the print-dialog seam, and read
// back word by word with their boxes (pdftotext -bbox), so tests see what a reader sees.
#include "sample_run.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace tav::test {

struct PdfWord {
    QString text;
    QRectF box;  // points from the top-left corner of the page
};

struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;

    // Text lines top to bottom, words joined by one blank. Words whose bottoms lie
    // within 2 units of each other are on one line.
    QStringList lines() const
    {
        QList<PdfWord> sorted = words;
        std::sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.box.bottom() < b.box.bottom();
        });
        QList<QList<PdfWord>> rows;
        for (const PdfWord& w : sorted) {
            if (rows.isEmpty() || w.box.bottom() - rows.last().first().box.bottom() > 2)
                rows.append(QList<PdfWord>());
            rows.last().append(w);
        }
        QStringList out;
        for (QList<PdfWord>& row : rows) {
            std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) {
                return a.box.left() < b.box.left();
            });
            QStringList texts;
            for (const PdfWord& w : row)
                texts << w.text;
            out << texts.join(' ');
        }
        return out;
    }

    // The first word with this text (after `after` matches), or nullptr.
    const PdfWord* word(const QString& text, int after = 0) const
    {
        for (const PdfWord& w : words)
            if (w.text == text && after-- == 0)
                return &w;
        return nullptr;
    }
};

inline QString Unescaped(QString html)
{
    return html.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'")
        .replace("&amp;", "&");
}

class ReportPrinterStub {
public:
    QTemporaryDir dir;
    int dialogs = 0;
    bool cancel = false;
    QPageLayout offered;  // what the report handed to the dialog
    QPageLayout chosen;   // a page the user picks in the dialog; invalid keeps the offered one

    ReportPrinterStub()
    {
        seams().printDialog = [this](const QPageLayout& layout) -> std::unique_ptr<QPrinter> {
            ++dialogs;
            offered = layout;
            QFile::remove(pdfPath());
            if (cancel)
                return nullptr;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath());
            if (chosen.isValid())
                printer->setPageLayout(chosen);
            else if (layout.isValid())
                printer->setPageLayout(layout);
            else
                printer->setPageSize(QPageSize(QPageSize::Letter));
            return printer;
        };
    }
    ~ReportPrinterStub() { seams().printDialog = nullptr; }

    QString pdfPath() const { return dir.filePath("r.pdf"); }
    bool printed() const { return QFile::exists(pdfPath()); }

    QList<PdfPage> pages() const
    {
        QProcess p;
        p.start("pdftotext", {"-bbox", pdfPath(), "-"});
        if (!p.waitForFinished(20000))
            return {};
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
        static const QRegularExpression wordRe(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        QList<PdfPage> pages;
        for (const QString& chunk : html.split("</page>")) {
            const auto head = pageRe.match(chunk);
            if (!head.hasMatch())
                continue;
            PdfPage page;
            page.size = QSizeF(head.captured(1).toDouble(), head.captured(2).toDouble());
            for (auto it = wordRe.globalMatch(chunk); it.hasNext();) {
                const auto m = it.next();
                const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
                const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
                page.words.append({Unescaped(m.captured(5)),
                                   QRectF(topLeft, bottomRight)});
            }
            pages.append(page);
        }
        return pages;
    }

    // Page `page` (from 1) as a picture at `dpi`.
    QImage render(int page, int dpi) const
    {
        const QString stem = dir.filePath("page");
        QProcess::execute("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page),
                                       "-l", QString::number(page), "-singlefile", pdfPath(), stem});
        return QImage(stem + ".png");
    }
};

} // namespace tav::test
