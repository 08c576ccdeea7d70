#pragma once

#include "core/xml/mobile_action.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace ventora {

// The optional parameters of a job; which ones an action admits is checked by the
// builder. Written with designated initializers: {.contextId = id, .page = 2}; the
// member initializers keep -Wmissing-field-initializers quiet for the ones left out.
struct MobileJobParameters {
    std::optional<QString> contextId{};
    std::optional<QString> dateFrom{};
    std::optional<QString> dateTo{};
    std::optional<qint64> guideId{};
    std::optional<qint64> page{};
    std::optional<qint64> pageSize{};
    std::optional<QString> search{};
    std::optional<QString> stateCode{};
};

// Turns an action and its parameters into the job text of a "Mob" request:
// <xml ComId="…"><Action>…</Action>…</xml> on one line, without a declaration.
class MobileJobBuilder {
public:
    // The correlation identifier used to check a user's filter or search with the
    // builder before anything is sent; it is never sent itself.
    static inline const QString validationComId = QStringLiteral("validation");

    // The most UTF-16 code units, and the most UTF-8 bytes, a job text may have.
    static constexpr qsizetype maxJobLength = 65536;

    // Returns the job text, or throws std::invalid_argument carrying the fixed message of
    // the first rule the input breaks ("ComId inválido.", "Consulta de detalhe
    // inválida.", "Campo indisponível para esta Action.", "Campos indisponíveis para esta
    // Action.", "Filtros disponíveis somente para LER.", "Pesquisa inválida.", "Paginação
    // inválida.", "Contexto inválido.", "Filtro inválido.", "Data inválida.", "Intervalo
    // inválido.").
    static QString build(MobileAction action, const QString &comId,
                         const MobileJobParameters &parameters = {});
};

} // namespace ventora
