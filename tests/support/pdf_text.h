#pragma once

#include <QRectF>
#include <QString>

namespace ventora::test {

// The text of a PDF file as poppler's pdftotext reads it in drawing order, pages `first` to `last` (all when
// 0), runs of white space made one space; empty when it cannot be read.
QString pdfText(const QString &path, int first = 0, int last = 0);
// One field of poppler's pdfinfo for the file ("Title", "Creator", "Pages"); empty when none.
QString pdfInfo(const QString &path, const QString &field);
// Where the words of page `page` lie, as poppler's pdftotext -bbox reads them: the smallest
// rectangle holding all of them, in millimetres from the page's top left corner; null when the
// page has no word or cannot be read.
QRectF pdfTextBounds(const QString &path, int page = 1);

} // namespace ventora::test
