#include "features/guides/presentation/guide_detail_page.h"

#include "core/localization/app_translations.h"
#include "core/models/guide_detail.h"
#include "core/settings/settings_controller.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/presentation/guide_print_flow.h"
#include "features/guides/presentation/wrapped_text.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/accessibility.h"
#include "ui/navigator.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/back_to_login.h"
#include "ui/widgets/busy_indicator.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/reading_group.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace ventora {

namespace {

constexpr char32_t copyIcon = 0xE14D;

QString shownLine(const GuideDetailEntry &entry)
{
    return guideDetailLine(entry, SettingsController::instance().languageCode);
}

} // namespace

GuideDetailPage::GuideDetailPage(GuideDetailController *controller, std::function<void()> onLogout,
                                 QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("guide_detail_page"));

    auto *title = new TitleBar(AppTranslations::mark("Detalhes da guia"), this);
    title->addAction(new AppMenuButton);

    auto *body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();

    _profile = panelText(QString(), 18, QFont::DemiBold, content);
    _profile->setObjectName(QStringLiteral("current_guide_profile"));
    _profile->setHeading(true);
    column->addWidget(_profile);

    auto *lead =
        paragraphText(AppTranslations::mark("Detalhe local, apenas para leitura. Sem consulta à APA."),
                      QStringLiteral("guide_detail_lead"), content);
    lead->setProperty(style_properties::role, style_properties::subdued);
    column->addWidget(lead);

    _printing = new GuidePrintFlow(this, _controller);
    column->addWidget(_printing->buttons());
    column->addWidget(_printing->ticketStatus());

    _busy = new BusyIndicator(content, 28);
    _busy->setObjectName(QStringLiteral("guide_detail_progress"));
    column->addWidget(_busy, 0, Qt::AlignHCenter);

    _failure = paragraphText(QString(), QStringLiteral("guide_detail_failure"), content);
    _failure->setProperty(style_properties::role, style_properties::error);
    column->addWidget(_failure);
    _retry = new PanelButton(AppTranslations::mark("Tentar novamente"), PanelButton::Kind::outlined,
                             std::nullopt, PanelButton::IconPlacement::leading, content);
    _retry->setObjectName(QStringLiteral("retry_guide_detail"));
    connect(_retry, &QPushButton::clicked, this, [this] { _controller->load(); });
    column->addWidget(_retry, 0, Qt::AlignLeft);
    _backToLogin = backToLoginButton(QStringLiteral("guide_detail_login"), std::move(onLogout), content);
    column->addWidget(_backToLogin, 0, Qt::AlignLeft);

    _sectionBox = new QWidget(content);
    _sectionBox->setObjectName(QStringLiteral("guide_detail_sections"));
    _sections = new QVBoxLayout(_sectionBox);
    _sections->setContentsMargins(0, 0, 0, 0);
    _sections->setSpacing(12);
    column->addWidget(_sectionBox);

    _closing = paragraphText(AppTranslations::mark("Datas locais recebidas; fuso não confirmado."),
                             QStringLiteral("guide_detail_closing"), content);
    _closing->setProperty(style_properties::role, style_properties::subdued);
    _closing->setAlignment(Qt::AlignCenter);
    column->addWidget(_closing);
    column->addStretch();

    frameScreen(this, title, body);

    auto *copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &GuideDetailPage::copyToClipboard);

    connect(_controller, &GuideDetailController::changed, this, &GuideDetailPage::refresh);
    _settingsListener.start(this, [this] {
        rebuildSections();
        _printing->retranslate();
        refresh();
    });
    // The ticket needs a network printer with an address; its button says so.
    connect(&SettingsController::instance(), &SettingsController::printerChanged, _printing,
            &GuidePrintFlow::refresh);
    refresh();
}

GuideDetailPage::~GuideDetailPage()
{
    // The callback uses this page, so listening ends before the members it touches are destroyed.
    _settingsListener.end();
}

QWidget *GuideDetailPage::arrivalFocus() const
{
    return _sectionBox->isVisibleTo(this) ? firstSection() : nullptr;
}

QWidget *GuideDetailPage::firstSection() const
{
    QLayoutItem *first = _sections->itemAt(0);
    return first != nullptr ? first->widget() : nullptr;
}

void GuideDetailPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_started) {
        return;
    }
    _started = true;
    // After the first frame, and only while the page is still the one shown.
    QTimer::singleShot(0, this, [this] {
        if (isMounted(this) && isVisible() && _controller->valid()) {
            _controller->load();
        }
    });
}

void GuideDetailPage::refresh()
{
    const GuideDetailController &controller = *_controller;
    const bool loading = controller.loading();
    _profile->setSource(controller.selection() ? controller.selection()->profileLabel() : QString());
    _profile->setVisible(!_profile->source().isEmpty());
    _busy->setVisible(loading);
    // Named whether shown or not: renaming it on every load would only be noise.
    _busy->setAccessibleName(AppTranslations::text(AppTranslations::mark("A carregar…")));

    const bool failed = controller.status() == GuideDetailStatus::failure;
    const QString failure = failed ? controller.message() : QString();
    _failure->setSource(failure);
    _failure->setVisible(failed);
    const QString previousFailure = _shownFailure;
    _retry->setVisible(failed);
    const bool sessionEnded = failed && controller.sessionInvalid();
    showBackToLogin(_backToLogin, _retry, sessionEnded);
    _retry->setEnabled(!loading && controller.valid());
    if (failure != _shownFailure) {
        _shownFailure = failure;
        announce(_failure, _failure->text());
    }

    const bool arrived = controller.detail() != _shownDetail;
    if (arrived) {
        _shownDetail = controller.detail();
        rebuildSections();
    }
    _sectionBox->setVisible(_shownDetail != nullptr);
    _sectionBox->setAccessibleName(AppTranslations::text(AppTranslations::mark("Detalhes da guia")));
    _closing->setVisible(_shownDetail != nullptr);
    // What the page waited for takes the focus, unless the user went to a control of its own.
    const QWidget *focused = window()->focusWidget();
    const bool focusFree =
        focused == nullptr || !_sectionBox->parentWidget()->isAncestorOf(focused) || !focused->isVisible();
    if (failed && failure != previousFailure && focusFree) {
        focusResult(sessionEnded ? static_cast<QWidget *>(_backToLogin) : _failure);
    } else if (arrived && _shownDetail && focusFree) {
        // Reading starts at the first section.
        focusResult(firstSection());
    }
    _printing->refresh();
}

void GuideDetailPage::rebuildSections()
{
    while (QLayoutItem *item = _sections->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!_shownDetail) {
        return;
    }
    for (const GuideDetailSection &section : guideDetailSections(*_shownDetail)) {
        auto *card = new ReadingGroup(_sectionBox);
        card->setObjectName(QStringLiteral("guide_detail_") + section.key);
        card->setProperty(style_properties::card, true);
        auto *lines = new QVBoxLayout(card);
        lines->setContentsMargins(16, 16, 16, 16);
        lines->setSpacing(6);
        auto *heading = panelText(section.title, 16, QFont::DemiBold, card);
        heading->setObjectName(QStringLiteral("guide_detail_section_title"));
        heading->setHeading(true);
        lines->addWidget(heading);
        QStringList shown;
        for (const GuideDetailEntry &entry : section.entries) {
            shown << shownLine(entry);
            auto *line = new WrappingLabel(shown.constLast(), card);
            line->setObjectName(QStringLiteral("guide_detail_line"));
            lines->addWidget(line);
        }
        card->setReading(heading->text(), shown);
        _sections->addWidget(card);
    }
}

QString GuideDetailPage::copyText() const
{
    if (!_shownDetail) {
        return {};
    }
    // As the screen shows it: each section's title above its lines, so that the sender's and
    // the recipient's establishment and locality stay told apart; a blank line between sections.
    QStringList sections;
    for (const GuideDetailSection &section : guideDetailSections(*_shownDetail)) {
        QStringList lines{AppTranslations::text(section.title)};
        for (const GuideDetailEntry &entry : section.entries) {
            lines << shownLine(entry);
        }
        sections << lines.join(QLatin1Char('\n'));
    }
    return sections.join(QStringLiteral("\n\n"));
}

void GuideDetailPage::copyToClipboard() const
{
    const QString text = copyText();
    // Without a detail the clipboard keeps what it held.
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void GuideDetailPage::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("guide_detail_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(AppTranslations::text(AppTranslations::mark("Detalhes da guia")));
    QAction *copy = menu->addAction(AppTranslations::text(AppTranslations::mark("Copiar detalhes")));
    copy->setObjectName(QStringLiteral("copy_guide_detail"));
    copy->setIcon(materialIcon(copyIcon));
    copy->setEnabled(_shownDetail != nullptr);
    connect(copy, &QAction::triggered, this, &GuideDetailPage::copyToClipboard);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace ventora
