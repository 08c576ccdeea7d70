#pragma once

#include "core/models/guide_summary.h"
#include "core/session/authorized_context.h"
#include "features/guides/domain/guide_list_status.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

class GuideDetailSelection;
class MemorySessionStore;

// What a detail ticket asks of the guide list that issued it. The guide list controller
// is the implementation; the ticket and the detail side know the list only through this,
// and watch it through `changed()`.
class GuideDetailIssuer : public QObject {
    Q_OBJECT

public:
    explicit GuideDetailIssuer(QObject *parent = nullptr);

    virtual bool disposed() const = 0;
    // The list is still bound to the company and context the store holds now.
    virtual bool valid() const = 0;
    virtual GuideListStatus status() const = 0;
    virtual bool loading() const = 0;
    // Moves on at the start of every load and at invalidation.
    virtual qint64 generation() const = 0;
    // The page shown now; its objects are the ones tickets name.
    virtual const QList<std::shared_ptr<const GuideSummary>> &guides() const = 0;
    // The ticket handed out and not yet released; null when none.
    virtual const GuideDetailSelection *pendingSelection() const = 0;
    virtual const MemorySessionStore *store() const = 0;
    virtual QString profileLabel() const = 0;
    // The profile of the context the list is bound to; none once it has let go of it.
    virtual std::optional<AuthorizedProfile> boundProfile() const = 0;
    // Takes `ticket` back when it is the pending one, so that a new one may be issued, and
    // notifies; any other ticket changes nothing.
    virtual void takeBack(const GuideDetailSelection *ticket) = 0;

Q_SIGNALS:
    void changed();
};

} // namespace ventora
