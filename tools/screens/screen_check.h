#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ventora::screens {

// What a screen shows wrong in `languageCode`: a European Portuguese interface text
// left untranslated where that language's table has its own text, and a label or
// button whose text is wider than the room it was given. Texts of the service (a
// `Text` shown verbatim, a widget with the property "serviceData") are data and exempt.
// One line per finding, naming the widget.
QStringList inspectScreen(QWidget *root, const QString &languageCode);

} // namespace ventora::screens
