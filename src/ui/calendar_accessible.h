#pragma once

class QAccessibleInterface;
class QObject;

namespace ventora {

// The day grid of a QCalendarWidget as a screen reader should hear it: each day by its
// full date in the calendar's language ("terça-feira, 5 de março de 2024"), so that the
// neighbouring months' days do not sound like this month's, and each weekday heading by
// its full name. Qt's own interface reads the bare day numbers and names its hidden
// header "1" to "7". Its cells keep Qt's numbering, which counts the hidden
// headers too, so that the view's own focus events name the right day. Returns null for any other object.
QAccessibleInterface *calendarGridInterface(QObject *object);

} // namespace ventora
