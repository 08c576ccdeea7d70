#include "screen_check.h"

#include "core/localization/app_translations.h"
#include "ui/widgets/painted_text.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace ventora::screens {

namespace {

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromLatin1(widget->metaObject()->className()));
}

// The text as the user reads it: without the "&" that marks a keyboard mnemonic.
QString readable(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

// For a widget that does not know its source: a shown text is a European Portuguese
// source left untranslated when the language would show something else for it.
void checkTranslated(QStringList &findings, const QWidget *widget, const QString &what, const QString &shown,
                     const QString &languageCode)
{
    if (shown.trimmed().isEmpty()) {
        return;
    }
    const QString translated = AppTranslations::text(shown, languageCode);
    if (translated != shown) {
        findings << QStringLiteral("untranslated %1 of %2: \"%3\" (\"%4\" expected)")
                        .arg(what, describe(widget), shown, translated);
    }
}

// A label or button that knows its source must show exactly that source's text in the
// language (which catches a text left from another language as well).
void checkShowsItsSource(QStringList &findings, const QWidget *widget, const QString &source,
                         const QString &shown, const QString &languageCode)
{
    if (source.trimmed().isEmpty()) {
        return;
    }
    const QString expected = AppTranslations::text(source, languageCode);
    if (shown != expected) {
        findings << QStringLiteral("untranslated text of %1: \"%2\" (\"%3\" expected)")
                        .arg(describe(widget), shown, expected);
    }
}

// A text a delegate paints must show each of its sources in the language, in order; the
// service's data in it is shown as sent and not checked.
void checkPainted(QStringList &findings, const QWidget *view, int row, const PaintedText &painted,
                  const QString &languageCode)
{
    qsizetype from = 0;
    for (const QString &source : painted.sources) {
        const QString expected = AppTranslations::text(source, languageCode);
        const qsizetype at = painted.text.indexOf(expected, from);
        if (at < 0) {
            findings << QStringLiteral("untranslated item %1 of %2: \"%3\" (\"%4\" expected in it)")
                            .arg(QString::number(row), describe(view), painted.text, expected);
            return;
        }
        from = at + expected.size();
    }
}

// The rows of a list: what a delegate paints when the model says where its words come
// from, the display text otherwise.
void checkItems(QStringList &findings, const QAbstractItemView *view, const QString &languageCode)
{
    const QAbstractItemModel *model = view->model();
    if (model == nullptr) {
        return;
    }
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        const QVariant painted = index.data(paintedTextsRole);
        if (painted.isValid()) {
            for (const PaintedText &text : painted.value<QList<PaintedText>>()) {
                checkPainted(findings, view, row, text, languageCode);
            }
        } else {
            checkTranslated(findings, view, QStringLiteral("item %1").arg(row), index.data().toString(),
                            languageCode);
        }
    }
}

void checkComboItems(QStringList &findings, const QComboBox *combo, const QString &languageCode)
{
    for (int item = 0; item < combo->count(); ++item) {
        checkTranslated(findings, combo, QStringLiteral("item %1").arg(item), combo->itemText(item),
                        languageCode);
    }
}

// The entries of a button's menu, shown or not: what the service sent (a company's name)
// is marked as such.
void checkMenu(QStringList &findings, const QWidget *button, const QMenu *menu, const QString &languageCode)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || action->property("serviceData").toBool()) {
            continue;
        }
        const QString entry = readable(action->text());
        checkTranslated(findings, button, QStringLiteral("menu entry"), entry, languageCode);
        // Unless set apart, an entry's tooltip is its text, checked just above.
        if (action->toolTip() != entry) {
            checkTranslated(findings, button, QStringLiteral("menu tooltip"), action->toolTip(),
                            languageCode);
        }
        if (action->menu() != nullptr) {
            checkMenu(findings, button, action->menu(), languageCode);
        }
    }
}

void checkRoom(QStringList &findings, const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
            return;
        }
        // A label that wraps (QLabel's own word wrap, or its own way) must be as tall as
        // its text needs at its width; any other as wide as its text, which shows its "&"
        // only where it is no mnemonic of a buddy.
        const QString shown = label->buddy() != nullptr ? readable(label->text()) : label->text();
        const bool cut =
            label->hasHeightForWidth()
                ? label->heightForWidth(label->width()) > label->height() + 1
                : label->fontMetrics().horizontalAdvance(shown) > label->contentsRect().width() + 1;
        if (cut) {
            findings << QStringLiteral("cut text in %1: \"%2\"").arg(describe(widget), label->text());
        }
        return;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        const auto *tool = qobject_cast<const QToolButton *>(widget);
        if (button->text().isEmpty() ||
            (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
            return;
        }
        // A button that wraps its caption must be as tall as it needs; any other as wide.
        const bool cut = button->hasHeightForWidth()
                             ? button->heightForWidth(button->width()) > button->height() + 1
                             : button->sizeHint().width() > button->width() + 1;
        if (cut) {
            findings
                << QStringLiteral("cut text in %1: \"%2\"").arg(describe(widget), readable(button->text()));
        }
    }
}

} // namespace

QStringList inspectScreen(QWidget *root, const QString &languageCode)
{
    QStringList findings;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisible()) {
            continue;
        }
        checkRoom(findings, widget);
        if (const auto *tool = qobject_cast<const QToolButton *>(widget);
            tool != nullptr && tool->menu() != nullptr) {
            checkMenu(findings, widget, tool->menu(), languageCode);
        }
        // What the service sent is data: shown as sent in every language.
        const auto *text = qobject_cast<const Text *>(widget);
        if ((text != nullptr && text->verbatim()) || widget->property("serviceData").toBool()) {
            continue;
        }
        if (text != nullptr) {
            checkShowsItsSource(findings, widget, text->source(), text->text(), languageCode);
        } else if (const auto *button = qobject_cast<const TextButton *>(widget)) {
            checkShowsItsSource(findings, widget, button->source(), readable(button->text()), languageCode);
        } else if (widget->inherits("ventora::ProfileMenuCard")) {
            // Its text and name are its title label's, checked there.
            continue;
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            checkTranslated(findings, widget, QStringLiteral("text"), label->text(), languageCode);
        } else if (const auto *plain = qobject_cast<const QAbstractButton *>(widget)) {
            checkTranslated(findings, widget, QStringLiteral("text"), readable(plain->text()), languageCode);
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            checkItems(findings, view, languageCode);
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            checkComboItems(findings, combo, languageCode);
        } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            checkTranslated(findings, widget, QStringLiteral("placeholder"), field->placeholderText(),
                            languageCode);
        }
        checkTranslated(findings, widget, QStringLiteral("tooltip"), widget->toolTip(), languageCode);
        // A label's or button's own name is the text checked above.
        if (text == nullptr && qobject_cast<const TextButton *>(widget) == nullptr) {
            checkTranslated(findings, widget, QStringLiteral("accessible name"), widget->accessibleName(),
                            languageCode);
        }
        if (widget->isWindow()) {
            checkTranslated(findings, widget, QStringLiteral("window title"), widget->windowTitle(),
                            languageCode);
        }
    }
    findings.removeDuplicates();
    return findings;
}

} // namespace ventora::screens
