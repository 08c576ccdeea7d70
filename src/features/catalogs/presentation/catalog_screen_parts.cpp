#include "features/catalogs/presentation/catalog_screen_parts.h"

#include "core/localization/app_translations.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace ventora {

ScreenColumn *frameCatalogScreen(QWidget *page, const QString &titleSource)
{
    auto *title = new TitleBar(titleSource);
    title->addAction(new AppMenuButton);
    auto *body = new ScreenColumn;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new NeutralScaffold(title, body, page), 1);
    return body;
}

Text *catalogHeading(const QString &source, const QString &objectName, QWidget *parent)
{
    Text *label = panelText(source, 18, QFont::Medium, parent);
    label->setObjectName(objectName);
    label->setHeading(true);
    return label;
}

Text *environmentNote(const QString &objectName, QWidget *parent)
{
    Text *label = panelText(AppTranslations::mark("Dados do ambiente de teste"), 12, QFont::Normal, parent);
    label->setObjectName(objectName);
    label->setProperty(style_properties::role, style_properties::subdued);
    return label;
}

void LoadingFocus::apply(QWidget *page, bool loading, const std::function<void()> &update)
{
    const bool starts = loading && !_loading;
    const bool ends = !loading && _loading;
    _loading = loading;
    if (starts) {
        // Read before update(), which may disable this very control and so lose the answer. Focus
        // outside the page is not remembered, so it is never pulled in later.
        QWidget *focused = QApplication::focusWidget();
        _before = focused != nullptr && page->isAncestorOf(focused) ? focused : nullptr;
    }
    update();
    if (starts) {
        // Where the focus landed after the controls were disabled. Finding it still there at the
        // end means the user has not moved it.
        _movedTo = QApplication::focusWidget();
    }
    if (!ends) {
        return;
    }
    QWidget *now = QApplication::focusWidget();
    // update() has already run, so the control is judged by its new state. Both pointers are
    // QPointer and read as null if their widget was deleted during the load.
    if (_before && _before->isEnabled() && _before->isVisibleTo(page) &&
        (now == nullptr || now == _movedTo)) {
        _before->setFocus(Qt::OtherFocusReason);
    }
    _before = nullptr;
    _movedTo = nullptr;
}

QString listSummary(const Text *empty, const QAbstractItemView *list)
{
    if (empty != nullptr && !empty->isHidden()) {
        return empty->text();
    }
    return list->accessibleName() + QStringLiteral(": ") + QString::number(list->model()->rowCount());
}

} // namespace ventora
