#include "ui/widgets/reading_group.h"

#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace ventora {

ReadingGroup::ReadingGroup(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ReadingGroup::setReading(const QString &title, const QStringList &lines)
{
    setAccessibleName(title);
    setAccessibleDescription(lines.join(QStringLiteral(". ")));
}

void ReadingGroup::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AppStyle::current().scheme().primary, 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
}

void ReadingGroup::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        // To the block before or after among its siblings; past the first or the last,
        // the focus stays.
        const QList<ReadingGroup *> blocks =
            parentWidget() != nullptr ? parentWidget()->findChildren<ReadingGroup *>(Qt::FindDirectChildrenOnly)
                                      : QList<ReadingGroup *>{this};
        const qsizetype next = blocks.indexOf(this) + (event->key() == Qt::Key_Down ? 1 : -1);
        if (next >= 0 && next < blocks.size()) {
            blocks.at(next)->setFocus(event->key() == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace ventora
