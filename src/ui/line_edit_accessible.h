#pragma once

class QAccessibleInterface;
class QObject;

namespace ventora {

// A line edit as assistive technology reads it, in place of Qt's own interface: Qt 6.4's
// never returns from a word or sentence query at the end of the text (the caret's place
// after End or Ctrl+Right), and the window freezes. Every boundary is answered at, before
// and past the end. A field that hides its text answers with its mask characters, or
// nothing without echo. Returns null for any other object.
QAccessibleInterface *lineEditInterface(QObject *object);

} // namespace ventora
