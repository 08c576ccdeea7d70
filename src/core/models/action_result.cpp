/*
 * Stores the parts of a result record as they are given; no combination is rejected, so a success
 * may come with an empty code.
 */
#include "core/models/action_result.h"

namespace ventora {

CatalogPagination::CatalogPagination(qint64 page, qint64 pageSize, qint64 totalRecords)
    : _page(page), _pageSize(pageSize), _totalRecords(totalRecords)
{}

SessionValidation::SessionValidation(std::optional<QString> companyCode)
    : _companyCode(std::move(companyCode))
{}

// `pagination` is copied rather than moved: it holds three integers.
ActionResult::ActionResult(bool success, QString code, std::optional<SessionValidation> sessionValidation,
                           std::optional<CatalogPagination> pagination)
    : _success(success), _code(std::move(code)), _sessionValidation(std::move(sessionValidation)),
      _pagination(pagination)
{}

} // namespace ventora
