#pragma once

#include <QDate>
#include <QFrame>
#include <functional>

class QCalendarWidget;

namespace ventora {

// Qt's own calendar in a popup under an anchor, in the application's language. Picking a
// day (click, or Enter on the selected one) closes it and hands the day over; Esc or a
// click elsewhere closes it and changes nothing. Qt's calendar takes the weekend colour
// only as a text format, never from the palette, so a change of theme while it is open
// sets that format anew.
class DatePickerPopup final : public QFrame {
public:
    // Opens on `initial` under `anchor`, named after `name`, for the days from `first` to
    // `last`; the popup goes when it closes.
    static void open(QWidget *owner, QWidget *anchor, const QString &name, QDate initial, QDate first,
                     QDate last, std::function<void(QDate)> picked);

protected:
    void changeEvent(QEvent *event) override;

private:
    DatePickerPopup(QWidget *owner, QWidget *anchor, const QString &name, QDate initial, QDate first,
                    QDate last, std::function<void(QDate)> picked);

    void paintWeekends();
    void nameArrows();
    void choose(QDate date);
    void placeUnder(const QWidget *anchor);

    QCalendarWidget *_calendar;
    std::function<void(QDate)> _picked;
    bool _done = false;
};

} // namespace ventora
