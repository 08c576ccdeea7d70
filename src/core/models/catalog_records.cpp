/*
 * Builds the catalog records from ready values without checking them, and maps catalog types to
 * their names and back.
 */
#include "core/models/catalog_records.h"

namespace ventora {

Company::Company(QString companyCode) : _companyCode(std::move(companyCode)) {}

RecyclingState::RecyclingState(QString code, QString description, bool isOpen, bool isFinal)
    : _code(std::move(code)), _description(std::move(description)), _isOpen(isOpen), _isFinal(isFinal)
{}

LerCode::LerCode(qint64 sequence, QString code, QString description)
    : _sequence(sequence), _code(std::move(code)), _description(std::move(description))
{}

RecyclingOperation::RecyclingOperation(QString code, QString description)
    : _code(std::move(code)), _description(std::move(description))
{}

QString catalogTypeName(CatalogType type)
{
    switch (type) {
    case CatalogType::group:
        return QStringLiteral("GROUP");
    case CatalogType::flow:
        return QStringLiteral("FLOW");
    }
    // Reached only by a value outside the enumeration, which gets a null string.
    return {};
}

std::optional<CatalogType> catalogTypeFromName(const QString &name)
{
    // Compares against catalogTypeName, so each spelling stands in one place: "FLOW" fails against
    // "GROUP" and matches in the second round, while "flow" matches neither and gives nullopt.
    for (const auto type : {CatalogType::group, CatalogType::flow}) {
        if (name == catalogTypeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

CatalogItem::CatalogItem(CatalogType type, QString code, QString description)
    : _type(type), _code(std::move(code)), _description(std::move(description))
{}

} // namespace ventora
