#pragma once

#include "core/models/action_result.h"
#include "core/models/catalog_records.h"
#include "core/models/guide_detail.h"
#include "core/models/guide_summary.h"
#include "core/session/authorized_context.h"

#include <QList>
#include <memory>

namespace ventora {

// The lists a parsed dataset may carry, named so that a parser sets only its own:
// ParsedDataset(result, {.states = states}).
struct ParsedDatasetContent {
    QList<Company> companies{};
    QList<RecyclingState> states{};
    QList<LerCode> lerCodes{};
    QList<RecyclingOperation> operations{};
    QList<CatalogItem> catalogItems{};
    QList<std::shared_ptr<const AuthorizedContext>> authorizedContexts{};
    QList<std::shared_ptr<const GuideSummary>> guides{};
    std::shared_ptr<const GuideDetail> guideDetail{};
};

// What every Mob call returns: the result record and the records of the action.
// Immutable: the lists are the dataset's own copies and are only ever handed out read-only.
class ParsedDataset {
public:
    explicit ParsedDataset(ActionResult result, ParsedDatasetContent content = {});

    const ActionResult &result() const { return _result; }
    const QList<Company> &companies() const { return _content.companies; }
    const QList<RecyclingState> &states() const { return _content.states; }
    const QList<LerCode> &lerCodes() const { return _content.lerCodes; }
    const QList<RecyclingOperation> &operations() const { return _content.operations; }
    const QList<CatalogItem> &catalogItems() const { return _content.catalogItems; }
    const QList<std::shared_ptr<const AuthorizedContext>> &authorizedContexts() const
    {
        return _content.authorizedContexts;
    }
    const QList<std::shared_ptr<const GuideSummary>> &guides() const { return _content.guides; }
    // Null when the dataset holds no guide detail.
    const std::shared_ptr<const GuideDetail> &guideDetail() const { return _content.guideDetail; }

    // The catalog items of that type, in dataset order.
    QList<CatalogItem> groups() const;
    QList<CatalogItem> flows() const;

private:
    QList<CatalogItem> itemsOfType(CatalogType type) const;

    ActionResult _result;
    ParsedDatasetContent _content;
};

} // namespace ventora
