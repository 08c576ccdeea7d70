#include "cli_commands.h"

#include "cli_controller_failure.h"
#include "cli_failure.h"
#include "cli_records.h"
#include "cli_session.h"
#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "features/authorization/domain/authorized_context_controller.h"
#include "features/catalogs/domain/manual_catalog_controller.h"
#include "features/catalogs/domain/states_catalog_controller.h"
#include "features/guides/domain/guide_detail_controller.h"
#include "features/guides/domain/guide_list_controller.h"
#include "features/settings/data/printer_test.h"

#include <memory>

namespace ventora {

namespace {

QCoro::Task<CliReport> contexts(CliSession &session)
{
    AuthorizedContextController controller(session.clientFactory(), session.serviceEnabled(),
                                           session.store());
    co_await controller.load();
    // throwControllerFailure does not return, so the report below is built only from a successful
    // load. The other controllers here are handled the same way.
    if (controller.status() != AuthorizedContextStatus::success) {
        throwControllerFailure(controller);
    }
    co_return contextsReport(controller.contexts());
}

QCoro::Task<CliReport> states(CliSession &session)
{
    StatesCatalogController controller(session.clientFactory(), session.store(), session.serviceEnabled());
    co_await controller.load();
    if (controller.status() != StatesCatalogStatus::success) {
        throwControllerFailure(controller);
    }
    co_return statesReport(controller.states());
}

QCoro::Task<CliReport> manualCatalog(CliSession &session, ManualCatalog catalog, CliOptions options)
{
    ManualCatalogController controller(catalog, session.clientFactory(), session.serviceEnabled(),
                                       session.store());
    // Only ler is searched and paged; without options it asks for an empty text and page 1. The
    // other two catalogs are loaded whole.
    if (catalog == ManualCatalog::ler) {
        co_await controller.search(options.search.value_or(QString()), options.page.value_or(1));
        // Tested before the status, so that a search the controller refuses ends as a usage error
        // (2) with its own text and not as a failed load.
        if (controller.searchError()) {
            throw CliFailure(CliExit::usage, *controller.searchError());
        }
    } else {
        co_await controller.load();
    }
    if (controller.status() != ManualCatalogStatus::success) {
        throwControllerFailure(controller);
    }
    // The dataset is read through the controller, a local of this coroutine, so the report has to
    // be complete before the function returns.
    const ParsedDataset &dataset = *controller.dataset();
    switch (catalog) {
    case ManualCatalog::operations:
        co_return operationsReport(dataset.operations());
    case ManualCatalog::groupsAndFlows:
        co_return catalogItemsReport(dataset.catalogItems());
    case ManualCatalog::ler:
        break;
    }
    // ler comes with pagination, which its report needs; the reports above are built without any.
    co_return lerCodesReport(dataset.lerCodes(), *dataset.result().pagination());
}

// A guide list bound to the operational context just selected, with its states catalog.
std::unique_ptr<GuideListController> guideList(CliSession &session,
                                               std::shared_ptr<StatesCatalogController> states)
{
    return std::make_unique<GuideListController>(session.guideRepositoryFactory(), session.store(),
                                                 std::move(states));
}

void checkLoaded(const GuideListController &list)
{
    if (list.status() != GuideListStatus::success) {
        throwControllerFailure(list);
    }
}

QCoro::Task<CliReport> guides(CliSession &session, CliOptions options)
{
    auto states = std::make_shared<StatesCatalogController>(session.clientFactory(), session.store(),
                                                            session.serviceEnabled());
    // The list shares this states controller, so the outcome of loadStates() can be read from it
    // below.
    const std::unique_ptr<GuideListController> list = guideList(session, states);
    if (options.stateCode) {
        // A state filter is checked against the states the service lists.
        co_await list->loadStates();
        if (states->status() != StatesCatalogStatus::success) {
            throwControllerFailure(*states);
        }
    }
    // The filters are set even when all are empty, since applyFilters() is also what loads the
    // first page wanted.
    list->editFilters(options.stateCode, options.dateFrom, options.dateTo);
    co_await list->applyFilters(options.page.value_or(1));
    // A refused filter is the caller's mistake and ends with status 2; checkLoaded would report it
    // as a failed load.
    if (list->filterError()) {
        throw CliFailure(CliExit::usage, *list->filterError());
    }
    checkLoaded(*list);
    QList<std::shared_ptr<const GuideSummary>> read = list->guides();
    // With --all the reading starts at page 1, because the parser refuses --page beside it. Three
    // pages mean one load above and two turns here. Each page is checked before it is added, and a
    // failure on a later page throws, so a partial list is not reported.
    while (options.all && list->hasNext()) {
        co_await list->next();
        checkLoaded(*list);
        read += list->guides();
    }
    // After the loop this is the pagination of the last page read. Its page number would mislead
    // in a report of all pages, so --all leaves it out and keeps the page size and the total.
    const CatalogPagination &pagination = *list->pagination();
    co_return guidesReport(read, options.all ? std::nullopt : std::optional(pagination.page()),
                           pagination.pageSize(), pagination.totalRecords());
}

QCoro::Task<CliReport> guide(CliSession &session, CliOptions options)
{
    // No states catalog is needed, as this command sets no state filter.
    const std::unique_ptr<GuideListController> list = guideList(session, nullptr);
    co_await list->load(options.page.value_or(1));
    checkLoaded(*list);
    // The parser records a usage error when guide has no identifier, and runCli stops on it, so
    // the value is present here.
    const qint64 guideId = options.guideId.value();
    const auto &page = list->guides();
    const auto found = std::find_if(page.cbegin(), page.cend(),
                                    [guideId](const auto &summary) { return summary->guideId() == guideId; });
    // The detail is opened from a summary in the loaded list, not from a bare number. A guide that
    // exists on page 3 is therefore not found with --page 2, nor without --page, which means page
    // 1.
    std::shared_ptr<GuideDetailSelection> ticket =
        found == page.cend() ? nullptr : list->selectForDetail(*found);
    // The selection must be claimed against the session's store before the detail controller gets
    // it. A claim that fails ends with the same message as a guide that is not on the page.
    if (!ticket || !ticket->claim(session.store().get())) {
        throw CliFailure(CliExit::usage, labelled(AppTranslations::mark("A guia não está na página indicada"),
                                                  QString::number(guideId)));
    }
    GuideDetailController detail(session.guideDetailRepositoryFactory(), ticket);
    co_await detail.load();
    // A success without a detail counts as a failure too, which keeps the dereference below valid.
    if (detail.status() != GuideDetailStatus::success || !detail.detail()) {
        throwControllerFailure(detail);
    }
    co_return guideDetailReport(guideId, *detail.detail());
}

} // namespace

QCoro::Task<CliReport> runSessionCommand(CliOptions options, CliSession &session)
{
    const CliCommand command = options.command.value();
    // Answered before selectCompany, so that a user with several companies can list them without
    // naming one.
    if (command == CliCommand::companies) {
        co_return companiesReport(session.store()->companies());
    }
    session.selectCompany(options.company);
    switch (command) {
    case CliCommand::contexts:
        co_return co_await contexts(session);
    case CliCommand::states:
        co_return co_await states(session);
    case CliCommand::operations:
        co_return co_await manualCatalog(session, ManualCatalog::operations, options);
    case CliCommand::groupsFlows:
        co_return co_await manualCatalog(session, ManualCatalog::groupsAndFlows, options);
    case CliCommand::ler:
        co_return co_await manualCatalog(session, ManualCatalog::ler, options);
    // Listed to keep the switch complete: companies has returned above, and answer() sends
    // print-test to runPrintTest.
    case CliCommand::companies:
    case CliCommand::printTest:
        break;
    case CliCommand::guides:
    case CliCommand::guide:
        // Both guide commands work inside one operational context, so it is selected before their
        // list is created.
        co_await session.selectOperationalContext(options.contextSequence, options.profile);
        if (command == CliCommand::guides) {
            co_return co_await guides(session, options);
        }
        co_return co_await guide(session, options);
    }
    throw CliFailure(CliExit::other, AppTranslations::mark("Não foi possível concluir a consulta."));
}

QCoro::Task<CliReport> runPrintTest(const SettingsController &settings)
{
    try {
        co_await printTest(settings);
    } catch (const PrinterTestError &error) {
        const QString message = QString::fromUtf8(error.what());
        switch (error.kind()) {
        case PrinterTestError::Kind::connection:
            // The platform's own words follow ours.
            // clang-format off
            throw CliFailure(CliExit::network, QStringList{AppTranslations::mark("Não foi possível imprimir. Verifique a impressora e as permissões."), message});
            // clang-format on
        case PrinterTestError::Kind::timeout:
            throw CliFailure(CliExit::network, message);
        case PrinterTestError::Kind::state:
        case PrinterTestError::Kind::unsupported:
        case PrinterTestError::Kind::cancelled: // the command line gives no way to cancel
            break;
        }
        throw CliFailure(CliExit::other, message);
    }
    co_return printTestReport(settings);
}

} // namespace ventora
