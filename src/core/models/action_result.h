#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ventora {

// The paging of a catalog or guide page, from the result record.
class CatalogPagination {
public:
    CatalogPagination(qint64 page, qint64 pageSize, qint64 totalRecords);

    qint64 page() const { return _page; }
    qint64 pageSize() const { return _pageSize; }
    qint64 totalRecords() const { return _totalRecords; }

    friend bool operator==(const CatalogPagination &, const CatalogPagination &) = default;

private:
    qint64 _page;
    qint64 _pageSize;
    qint64 _totalRecords;
};

// What a `validateSession` reply says about the session's company.
class SessionValidation {
public:
    explicit SessionValidation(std::optional<QString> companyCode);

    const std::optional<QString> &companyCode() const { return _companyCode; }

    friend bool operator==(const SessionValidation &, const SessionValidation &) = default;

private:
    std::optional<QString> _companyCode;
};

// The result record of every Mob reply. A business failure (success false) is a
// valid result; the caller decides what its code means.
class ActionResult {
public:
    ActionResult(bool success, QString code,
                 std::optional<SessionValidation> sessionValidation = std::nullopt,
                 std::optional<CatalogPagination> pagination = std::nullopt);

    bool success() const { return _success; }
    const QString &code() const { return _code; }
    const std::optional<SessionValidation> &sessionValidation() const { return _sessionValidation; }
    const std::optional<CatalogPagination> &pagination() const { return _pagination; }

private:
    bool _success;
    QString _code;
    std::optional<SessionValidation> _sessionValidation;
    std::optional<CatalogPagination> _pagination;
};

} // namespace ventora
