#include "core/soap/mob_load_state.h"

#include "core/diagnostics/auth_diagnostic.h"
#include "core/localization/app_translations.h"
#include "core/soap/mob_client_factory.h"

#include <algorithm>
#include <stdexcept>

namespace ventora {

MobFailureMessages::MobFailureMessages(QList<Row> rows, QString otherwise)
    : _rows(std::move(rows)), _otherwise(std::move(otherwise))
{
    _rows +=
        {{MobFailureKind::certificate, AppTranslations::mark("Não foi possível validar a ligação segura.")},
         {MobFailureKind::http, AppTranslations::mark("O serviço não respondeu com sucesso.")},
         {MobFailureKind::connection, AppTranslations::mark("Não foi possível ligar ao serviço.")}};
}

const QString &MobFailureMessages::text(MobFailureKind kind) const
{
    const MobFailureKind asked = kind == MobFailureKind::xml ? MobFailureKind::contract : kind;
    const auto row =
        std::find_if(_rows.cbegin(), _rows.cend(), [asked](const Row &each) { return each.kind == asked; });
    return row != _rows.cend() ? row->text : _otherwise;
}

MobRequest mobActionRequest(std::shared_ptr<const MobClientFactory> factory, MobileAction action,
                            MobCallOptions options)
{
    return [factory = std::move(factory), action, options = std::move(options)] {
        if (!factory) {
            throw std::logic_error("no Mob client factory");
        }
        return factory->create().call(action, options);
    };
}

MobLoadState::~MobLoadState()
{
    closeRecord();
}

AuthDiagnostic &MobLoadState::start()
{
    closeRecord();
    _diagnostic = std::make_shared<AuthDiagnostic>();
    _failure.reset();
    return *_diagnostic;
}

void MobLoadState::fail(MobFailureKind kind)
{
    _failure = kind;
    _status = MobLoadStatus::failure;
}

void MobLoadState::reset()
{
    _status = MobLoadStatus::initial;
    _failure.reset();
    closeRecord();
}

void MobLoadState::dropRecord()
{
    closeRecord();
    _diagnostic.reset();
}

void MobLoadState::dispose()
{
    _disposed = true;
    closeRecord();
}

QCoro::Task<void> MobLoadState::nothing()
{
    co_return;
}

QCoro::Task<MobReply> MobLoadState::settle(MobRequest request)
{
    MobReply reply;
    std::optional<QCoro::Task<ParsedDataset>> call;
    try {
        call.emplace(request());
    } catch (...) {
        reply.unexpected = true;
        reply.notMade = true;
        co_return reply;
    }
    try {
        reply.dataset = co_await *call;
    } catch (const MobException &error) {
        reply.failure = error.kind();
    } catch (...) {
        reply.unexpected = true;
    }
    co_return reply;
}

void MobLoadState::closeRecord()
{
    if (_diagnostic) {
        _diagnostic->close();
    }
}

} // namespace ventora
