/*
 * Keeps a reply's result with its lists and filters the catalog items by type on request.
 */
#include "core/models/parsed_dataset.h"

namespace ventora {

ParsedDataset::ParsedDataset(ActionResult result, ParsedDatasetContent content)
    : _result(std::move(result)), _content(std::move(content))
{}

QList<CatalogItem> ParsedDataset::groups() const
{
    return itemsOfType(CatalogType::group);
}

QList<CatalogItem> ParsedDataset::flows() const
{
    return itemsOfType(CatalogType::flow);
}

QList<CatalogItem> ParsedDataset::itemsOfType(CatalogType type) const
{
    QList<CatalogItem> items;
    // Each call scans the whole list and builds a new one, empty when nothing matches.
    for (const auto &item : _content.catalogItems) {
        if (item.type() == type) {
            items.append(item);
        }
    }
    return items;
}

} // namespace ventora
