#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A printed sheet read back as the user's tools see it: its text through pdftotext, its
// first page's size through pdfinfo (in points, 842 × 595 for A4 landscape) and its first
// page's pixels through pdftoppm.
namespace cvtest {

// The text of the file; empty when it is not a readable PDF.
QString TextePdf(const QString &chemin);
// The page size in whole points; empty when the file is not a readable PDF.
QSize PagePdf(const QString &chemin);
// The first page at `ppp` pixels per inch; null when the file is not a readable PDF.
QImage ImagePdf(const QString &chemin, int ppp);

} // namespace cvtest
