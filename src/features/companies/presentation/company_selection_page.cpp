#include "features/companies/presentation/company_selection_page.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "features/settings/presentation/app_menu_button.h"
#include "ui/literal_text.h"
#include "ui/route_paths.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/provisional_logo.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/screen_frame.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>
#include <stdexcept>

namespace ventora {

namespace {
constexpr int columnWidth = 480;
} // namespace

CompanySelectionPage::CompanySelectionPage(Companies companies, std::shared_ptr<MemorySessionStore> sessions,
                                           std::shared_ptr<AuthDiagnostic> diagnostic, bool demoMode,
                                           QWidget *parent)
    : QWidget(parent), _companies(std::move(companies)), _sessions(std::move(sessions)),
      _diagnostic(std::move(diagnostic)), _demoMode(demoMode)
{
    setObjectName(QStringLiteral("company_selection_page"));

    auto *title = new TitleBar(AppTranslations::mark("Selecionar empresa"), this);
    title->addAction(new AppMenuButton);

    auto *body = new ScreenColumn(columnWidth, this);
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();
    column->addWidget(new ProvisionalLogo(content), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    auto *heading = new Text(AppTranslations::mark("Escolha a empresa para continuar"), content);
    heading->setObjectName(QStringLiteral("company_heading"));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setPixelSize(20);
    headingFont.setWeight(QFont::Medium);
    heading->setFont(headingFont);
    column->addWidget(heading);
    column->addSpacing(8);

    for (const auto &company : _companies) {
        // The name is the service's, shown as sent, in every language ("&" is no mnemonic).
        auto *button = new QPushButton(literalActionText(company->companyName()), content);
        button->setObjectName(QStringLiteral("company_%1").arg(company->companyCode()));
        button->setAccessibleName(company->companyName());
        button->setProperty("serviceData", true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, company] { choose(company); });
        column->addWidget(button);
        _buttons.append(button);
    }
    auto *cancelButton = new TextButton(AppTranslations::mark("Cancelar"), content);
    cancelButton->setObjectName(QStringLiteral("company_cancel"));
    cancelButton->setProperty(style_properties::variant, style_properties::outlined);
    cancelButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(cancelButton, &QPushButton::clicked, this, &CompanySelectionPage::cancel);
    column->addWidget(cancelButton);
    _buttons.append(cancelButton);
    column->addStretch();

    frameScreen(this, title, body);
}

// Also runs after cancel(), which leaves _completed false, so the store is then cleared a second
// time.
CompanySelectionPage::~CompanySelectionPage()
{
    // Gone without a choice: the offered companies must not stay signed in.
    if (!_completed) {
        _sessions->clear();
    }
}

// Reports the action as handled even when cancel() returns early because the page is busy, so back
// can't pop the page in the middle of a choice.
BackDecision CompanySelectionPage::backRequested()
{
    cancel();
    return BackDecision::handled;
}

// Disabling the buttons stops clicks, but the back action doesn't come from a button; the flag is
// what stops that one.
void CompanySelectionPage::setBusy(bool busy)
{
    _busy = busy;
    for (QPushButton *button : std::as_const(_buttons)) {
        button->setEnabled(!busy);
    }
}

void CompanySelectionPage::choose(const std::shared_ptr<const AccessContext> &company)
{
    if (_busy) {
        return;
    }
    // Set before the store is touched, so that a second click or a back action arriving during the
    // selection finds the page busy.
    setBusy(true);
    try {
        _sessions->select(company);
    } catch (const std::invalid_argument &) {
        // The store refused it and is unchanged; the other companies stay on offer.
        setBusy(false);
        return;
    }
    _diagnostic->record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                        AuthDiagnosticCode::contextSelected);
    // A page that is no longer mounted stops here with _completed still false, so its destructor
    // clears the selection just made.
    if (!isMounted(this)) {
        return;
    }
    _diagnostic->finish();
    // Must precede the navigation: replacing the route can destroy this page, and the destructor
    // would sign the user out if the flag were still false.
    _completed = true;
    if (Navigator *navigator = Navigator::of(this)) {
        navigator->pushReplacementNamed(_demoMode ? RoutePaths::demo : RoutePaths::authorizedContexts);
    }
}

// The busy state is never lifted here, since the page is on its way out. The store is cleared
// before navigating, so the root route starts without a session.
void CompanySelectionPage::cancel()
{
    if (_busy) {
        return;
    }
    setBusy(true);
    _sessions->clear();
    _diagnostic->record(AuthDiagnosticStage::contextSelection, AuthDiagnosticCategory::context,
                        AuthDiagnosticCode::contextCancelled);
    _diagnostic->finish();
    if (Navigator *navigator = Navigator::of(this)) {
        // Every earlier route is removed, so back can't return to a company list whose session is
        // gone.
        navigator->pushNamedAndRemoveAll(RoutePaths::root);
    }
}

} // namespace ventora
