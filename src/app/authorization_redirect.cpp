#include "app/authorization_redirect.h"

#include "core/localization/app_translations.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ventora {

AuthorizationRedirect::AuthorizationRedirect(QString target, std::any entry, QWidget *parent)
    : QWidget(parent), _target(std::move(target)), _entry(std::move(entry))
{
    setObjectName(QStringLiteral("authorization_redirect"));
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("authorization_redirect_busy"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(160);
    busy->setAccessibleName(AppTranslations::text(AppTranslations::mark("A carregar…")));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(busy, 0, Qt::AlignCenter);
    layout->addStretch();
    // Never during the build that inserted it: the navigator must settle first. Covered by
    // another page, it waits until it is shown again.
    QTimer::singleShot(0, this, [this] {
        if (Navigator *navigator = Navigator::of(this)) {
            navigator->whenCurrent(this, [this] { moveOn(); });
        }
    });
}

void AuthorizationRedirect::moveOn()
{
    Navigator *navigator = Navigator::of(this);
    if (navigator == nullptr) {
        return;
    }
    if (_target == RoutePaths::root) {
        navigator->pushNamedAndRemoveAll(RoutePaths::root);
    } else {
        navigator->pushReplacementNamed(_target, _entry);
    }
}

} // namespace ventora
