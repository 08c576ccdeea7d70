#pragma once

class QAccessibleInterface;
class QObject;

namespace ventora {

// A list of ours (every ColumnListView) as assistive technology reads it, in place of Qt's
// own interface, whose items report the current one as focused wherever the focus is: a
// reader that asks after the focus has left the list would hear that item as focused still.
// Here an item is focused only while its list has the focus. Each item is named by the
// model's accessible text (its display text when there is none) and described by its
// accessible description; an item stands for one row of one model, so that another row
// or model there is another object to a reader. Returns null for any other object.
QAccessibleInterface *columnListInterface(QObject *object);

} // namespace ventora
