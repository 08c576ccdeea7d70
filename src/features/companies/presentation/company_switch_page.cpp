#include "features/companies/presentation/company_switch_page.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "ui/accessibility.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace ventora {

namespace {
constexpr int columnWidth = 560;
} // namespace

CompanySwitchPage::CompanySwitchPage(MemorySessionStore *sessions, CompanyValidator validateCompany,
                                     bool demoMode, QWidget *parent)
    : QWidget(parent), _sessions(sessions), _validateCompany(std::move(validateCompany)), _demoMode(demoMode),
      _service(new CompanySwitchService(this))
{
    setObjectName(QStringLiteral("company_switch_page"));

    auto *title = new TitleBar(AppTranslations::mark("Trocar empresa"), this);

    auto *body = new ScreenColumn(columnWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    auto *lead = new Text(AppTranslations::mark("Escolha a empresa para continuar"), content);
    lead->setObjectName(QStringLiteral("company_switch_lead"));
    lead->setWordWrap(true);
    column->addWidget(lead);
    _single = new Text(AppTranslations::mark("Só existe uma empresa disponível neste acesso."), content);
    _single->setObjectName(QStringLiteral("company_switch_single"));
    _single->setProperty(style_properties::role, style_properties::subdued);
    _single->setWordWrap(true);
    column->addWidget(_single);

    _entryBox = new QWidget(content);
    _entryBox->setObjectName(QStringLiteral("company_switch_entries"));
    _entries = new QVBoxLayout(_entryBox);
    _entries->setContentsMargins(0, 0, 0, 0);
    _entries->setSpacing(8);
    column->addWidget(_entryBox);

    _progress = new QProgressBar(content);
    _progress->setObjectName(QStringLiteral("company_switch_progress"));
    _progress->setRange(0, 0);
    _progress->setTextVisible(false);
    column->addWidget(_progress);
    _errorLabel = new Text(QString(), content);
    _errorLabel->setObjectName(QStringLiteral("company_switch_error"));
    _errorLabel->setProperty(style_properties::role, style_properties::error);
    _errorLabel->setWordWrap(true);
    column->addWidget(_errorLabel);
    column->addStretch();

    frameScreen(this, title, body);

    if (_sessions) {
        // The list and its check mark follow the store, not only this page's own choices.
        connect(_sessions, &MemorySessionStore::changed, this, &CompanySwitchPage::rebuildEntries);
    }
    rebuildEntries();
}

CompanySwitchPage::~CompanySwitchPage() = default;

// While a switch runs, back is swallowed, so the page stays to receive the outcome.
BackDecision CompanySwitchPage::backRequested()
{
    return _busy ? BackDecision::handled : BackDecision::pop;
}

void CompanySwitchPage::rebuildEntries()
{
    // A rebuild can be set off by a store change that began with a click on one of these cards, so
    // deletion is deferred until control is back in the event loop. Hiding them keeps the old
    // cards from showing beside the new ones until then.
    for (ProfileMenuCard *card : std::as_const(_entryCards)) {
        _entries->removeWidget(card);
        card->hide();
        card->deleteLater();
    }
    _entryCards.clear();
    const MemorySessionStore::Companies companies =
        _sessions ? _sessions->companies() : MemorySessionStore::Companies{};
    const auto selected = _sessions ? _sessions->selectedCompany() : nullptr;
    for (const auto &company : companies) {
        ProfileMenuCard::Options options;
        options.titleIsData = true;
        // Compares shared pointers, so the selected company is recognised as the same object, not
        // by an equal code or name.
        options.trailingIcon = company == selected ? icons::check : icons::arrowForward;
        auto *card = new ProfileMenuCard(
            company->companyName(), icons::business, [this, company] { choose(company); }, options,
            _entryBox);
        card->setObjectName(QStringLiteral("switch_company_%1").arg(company->companyCode()));
        card->setCheckable(true);
        // Set before the handler below is connected, so the initial mark doesn't trigger it.
        // Later, clicking an unselected card checks it, the handler unchecks it, and the second
        // toggled signal asks for the state it already has, which ends the exchange.
        card->setChecked(company == selected);
        // A click must not toggle the mark: it follows the store.
        connect(card, &QAbstractButton::toggled, card,
                [card, isSelected = company == selected](bool) { card->setChecked(isSelected); });
        _entries->addWidget(card);
        _entryCards.append(card);
    }
    // Covers an empty list as well as a single company.
    _single->setVisible(companies.size() <= 1);
    // New cards start enabled; this disables them again if the rebuild happened during a switch.
    refresh();
}

void CompanySwitchPage::refresh()
{
    for (ProfileMenuCard *card : std::as_const(_entryCards)) {
        card->setEnabled(!_busy);
    }
    _progress->setVisible(_busy);
    _errorLabel->setSource(_error);
    _errorLabel->setVisible(!_error.isEmpty());
}

void CompanySwitchPage::choose(std::shared_ptr<const AccessContext> company)
{
    if (_busy) {
        return;
    }
    // The returned task is dropped on purpose: a QCoro task starts at once and keeps running
    // without its handle. The company is passed by value because a rebuild can delete the card
    // whose lambda supplied it.
    runSwitch(this, std::move(company));
}

QCoro::Task<void> CompanySwitchPage::runSwitch(QPointer<CompanySwitchPage> self,
                                               std::shared_ptr<const AccessContext> company)
{
    self->_busy = true;
    self->_error.clear();
    self->refresh();
    std::optional<CompanySwitchOutcome> outcome;
    try {
        QCoro::Task<CompanySwitchOutcome> running =
            self->_service->switchTo(self->_demoMode, self->_sessions, company, self->_validateCompany);
        outcome = co_await std::move(running);
    } catch (...) {
        // Both state errors and any other failure: the store is unchanged.
    }
    if (!self || !isMounted(self)) {
        co_return;
    }
    Navigator *navigator = Navigator::of(self);
    if (outcome && navigator != nullptr) {
        switch (*outcome) {
        case CompanySwitchOutcome::signedOut:
            navigator->pushNamedAndRemoveAll(RoutePaths::root);
            co_return;
        case CompanySwitchOutcome::cancelled:
            navigator->pop();
            co_return;
        case CompanySwitchOutcome::switched:
        case CompanySwitchOutcome::restored: {
            const bool demoMode = self->_demoMode;
            QWidget *window = self->window();
            navigator->pushNamedAndRemoveAll(demoMode ? RoutePaths::demo : RoutePaths::authorizedContexts);
            if (*outcome == CompanySwitchOutcome::restored) {
                // clang-format off
                MessageBar::showMessage(window, AppTranslations::mark("Não foi possível trocar de empresa. A empresa anterior foi restaurada."));
                // clang-format on
            }
            co_return;
        }
        }
    }
    if (!outcome) {
        self->_error = AppTranslations::mark("Não foi possível trocar de empresa.");
    }
    self->_busy = false;
    self->refresh();
    announce(self->_errorLabel, self->_errorLabel->text());
}

} // namespace ventora
