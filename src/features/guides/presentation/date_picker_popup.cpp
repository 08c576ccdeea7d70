#include "features/guides/presentation/date_picker_popup.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace ventora {

DatePickerPopup::DatePickerPopup(QWidget *owner, QWidget *anchor, const QString &name, QDate initial,
                                 QDate first, QDate last, std::function<void(QDate)> picked)
    : QFrame(owner, Qt::Popup), _calendar(new QCalendarWidget(this)), _picked(std::move(picked))
{
    setObjectName(name + QStringLiteral("_picker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(anchor->accessibleName());
    _calendar->setObjectName(name + QStringLiteral("_calendar"));
    _calendar->setAccessibleName(anchor->accessibleName());
    const QLocale locale = SettingsController::instance().language().locale();
    _calendar->setLocale(locale);
    _calendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    _calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    _calendar->setDateRange(first, last);
    _calendar->setSelectedDate(initial);
    nameArrows();
    paintWeekends();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(_calendar);
    connect(_calendar, &QCalendarWidget::clicked, this, &DatePickerPopup::choose);
    connect(_calendar, &QCalendarWidget::activated, this, &DatePickerPopup::choose);
}

void DatePickerPopup::open(QWidget *owner, QWidget *anchor, const QString &name, QDate initial, QDate first,
                           QDate last, std::function<void(QDate)> picked)
{
    auto *popup = new DatePickerPopup(owner, anchor, name, initial, first, last, std::move(picked));
    popup->adjustSize();
    popup->placeUnder(anchor);
    popup->show();
    popup->_calendar->setFocus(Qt::PopupFocusReason);
}

void DatePickerPopup::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        paintWeekends();
    }
}

// Weekends in the theme's error colour.
void DatePickerPopup::paintWeekends()
{
    QTextCharFormat weekend;
    weekend.setForeground(AppStyle::current().scheme().error);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        _calendar->setWeekdayTextFormat(day, weekend);
    }
}

// The month arrows in the icon font, named in the application's language.
void DatePickerPopup::nameArrows()
{
    struct Arrow {
        const char *name;
        char32_t glyph;
        QString label;
    };
    const std::array<Arrow, 2> arrows{
        {{"qt_calendar_prevmonth", icons::chevronLeft, AppTranslations::mark("Mês anterior")},
         {"qt_calendar_nextmonth", icons::chevronRight, AppTranslations::mark("Mês seguinte")}}};
    for (const Arrow &arrow : arrows) {
        if (auto *button = _calendar->findChild<QToolButton *>(QLatin1String(arrow.name))) {
            button->setIcon(materialIcon(arrow.glyph));
            button->setAccessibleName(AppTranslations::text(arrow.label));
        }
    }
}

void DatePickerPopup::choose(QDate date)
{
    if (_done) {
        return;
    }
    _done = true;
    // The button says the new day before the focus returns to it.
    _picked(date);
    close();
}

// Below the anchor, or above it where the screen has no room below; never off the
// screen's sides.
void DatePickerPopup::placeUnder(const QWidget *anchor)
{
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height() + 4));
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        if (at.y() + height() > room.bottom()) {
            at.setY(std::max(room.top(), anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 4));
        }
    }
    move(at);
}

} // namespace ventora
