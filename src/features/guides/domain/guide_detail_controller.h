#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/guide_detail.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_load_state.h"
#include "features/guides/data/guide_detail_repository.h"
#include "features/guides/domain/guide_detail_selection.h"

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

using GuideDetailStatus = MobLoadStatus;

// The detail screen's state for one claimed ticket. The detail is shown only while the
// ticket is valid: the controller watches the list that issued it and forgets the detail
// at the list's first notification after the ticket stopped being valid. Never raises to
// its caller; notifies through changed().
class GuideDetailController final : public QObject {
    Q_OBJECT

public:
    // Starts watching the ticket's list and registers this controller's forgetting as the
    // ticket's clear-memory callback.
    GuideDetailController(GuideDetailRepositoryFactory repositoryFactory,
                          std::shared_ptr<GuideDetailSelection> selection, QObject *parent = nullptr);
    ~GuideDetailController() override;

    // Not disposed, and the ticket is valid.
    bool valid() const;
    const std::shared_ptr<GuideDetailSelection> &selection() const { return _selection; }
    // Null unless the last load succeeded and nothing made the controller forget it since.
    const std::shared_ptr<const GuideDetail> &detail() const { return _detail; }
    GuideDetailStatus status() const { return _load.status(); }
    bool loading() const { return _loading; }
    bool disposed() const { return _load.disposed(); }
    const std::optional<MobFailureKind> &failure() const { return _load.failure(); }
    bool sessionInvalid() const { return _sessionInvalid; }
    bool contextNotAuthorized() const { return _contextNotAuthorized; }
    bool guideNotFound() const { return _guideNotFound; }
    // The record of the current load; null before the first and after forgetting.
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _load.diagnostic(); }
    // The text for the last failure (a European Portuguese source text); empty when none.
    QString message() const;

    // One load at a time; completes without raising; the returned task may be dropped.
    QCoro::Task<> load();
    // For good: forgets the detail, stops watching the list and releases the ticket.
    void dispose();

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> runLoad(QPointer<GuideDetailController> self, GuideDetailRepositoryFactory factory,
                                 std::shared_ptr<GuideDetailSelection> selection,
                                 std::shared_ptr<AuthDiagnostic> diagnostic);

    void finishLoad(const ParsedDataset &dataset);
    void forget();
    void onListChanged();

    GuideDetailRepositoryFactory _repositoryFactory;
    std::shared_ptr<GuideDetailSelection> _selection;
    QMetaObject::Connection _listConnection;
    std::shared_ptr<const GuideDetail> _detail;
    MobLoadState _load;
    bool _sessionInvalid = false;
    bool _contextNotAuthorized = false;
    bool _guideNotFound = false;
    bool _loading = false;
};

} // namespace ventora
