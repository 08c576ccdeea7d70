/*
 * Builds the index of catalogs from a small table of rows, one card for each row in the same
 * order. The page holds no data of its own: a click looks up the navigator and pushes the route of
 * that card. Adding a catalog to the index takes one more row in the table.
 */
#include "features/catalogs/presentation/fixed_tables_page.h"

#include "core/localization/app_translations.h"
#include "features/catalogs/presentation/catalog_screen_parts.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/theme/app_fonts.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/screen_column.h"
#include "ui/widgets/text.h"

#include <QVBoxLayout>

namespace ventora {

namespace {

struct FixedTable {
    QString key;
    QString title;
    QString description;
    char32_t icon;
    QString route;
};

// Titles and descriptions are only marked here and stay source texts. The key is not shown: it
// becomes the object name of the card, so it has to stay unique within the page.
QList<FixedTable> fixedTables()
{
    return {
        {QStringLiteral("states_catalog"), AppTranslations::mark("Estados"),
         AppTranslations::mark("Consulte as situações disponíveis para as guias."), icons::list,
         RoutePaths::statesCatalog},
        {QStringLiteral("ler_catalog"), AppTranslations::mark("Códigos LER"),
         AppTranslations::mark("Pesquise a classificação dos resíduos."), icons::search,
         RoutePaths::lerCatalog},
        {QStringLiteral("operations_catalog"), AppTranslations::mark("Operações"),
         AppTranslations::mark("Consulte as operações de tratamento."), icons::recycling,
         RoutePaths::operationsCatalog},
        {QStringLiteral("groups_flows_catalog"), AppTranslations::mark("Grupos e Fluxos"),
         AppTranslations::mark("Consulte os grupos e fluxos disponíveis."), icons::category,
         RoutePaths::groupsFlowsCatalog},
    };
}

} // namespace

FixedTablesPage::FixedTablesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fixed_tables_page"));
    ScreenColumn *body = frameCatalogScreen(this, AppTranslations::mark("Tabelas fixas"));
    QWidget *content = body->columnWidget();
    QVBoxLayout *column = body->column();

    auto *header = new NeutralPageHeader(
        icons::tableChart, AppTranslations::mark("Consulte os catálogos utilizados nas guias de reciclagem."),
        nullptr, content);
    header->text()->setObjectName(QStringLiteral("fixed_tables_intro"));
    column->addWidget(header);

    for (const FixedTable &table : fixedTables()) {
        ProfileMenuCardOptions options;
        options.subtitle = table.description;
        // The route is captured by copy because the table row lives only as long as the loop,
        // while the card can be clicked much later. The navigator is looked up at the click rather
        // than here, since the page is still being constructed; without one the click does
        // nothing.
        auto *card = new ProfileMenuCard(
            table.title, table.icon,
            [this, route = table.route] {
                if (Navigator *navigator = Navigator::of(this)) {
                    navigator->pushNamed(route);
                }
            },
            options, content);
        card->setObjectName(table.key);
        column->addWidget(card);
    }
    // Takes up the spare height, so that the cards stay together at the top of the column.
    column->addStretch();
}

} // namespace ventora
