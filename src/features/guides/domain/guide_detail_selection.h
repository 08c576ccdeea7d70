#pragma once

#include "core/models/guide_summary.h"
#include "features/guides/domain/guide_detail_issuer.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace ventora {

class MemorySessionStore;

// The ticket that lets one guide's detail be opened: issued by the guide list for a guide
// of the page it shows, good only while that list is unchanged, and claimed by one route
// at most. Identity matters: it is held as std::shared_ptr and compared by address.
class GuideDetailSelection {
public:
    // Made only by the guide list, for one of its current summaries and its generation.
    GuideDetailSelection(GuideDetailIssuer *controller, std::shared_ptr<const GuideSummary> summary,
                         qint64 generation);
    GuideDetailSelection(const GuideDetailSelection &) = delete;
    GuideDetailSelection &operator=(const GuideDetailSelection &) = delete;

    // The issuing list; null once it has been destroyed.
    GuideDetailIssuer *controller() const { return _controller; }
    const std::shared_ptr<const GuideSummary> &summary() const { return _summary; }
    qint64 generation() const { return _generation; }
    bool claimed() const { return _claimed; }

    // The list is alive, not disposed and valid, shows a page it loaded successfully with
    // no load in flight and no load since this ticket, still holds this ticket as its
    // pending one, and still shows this very summary, whose guide identifier is above 0.
    bool valid() const;
    // Succeeds once: for an unclaimed, valid ticket and the issuing list's own store.
    bool claim(const MemorySessionStore *store);
    // Gives the list back its slot for a ticket; this ticket is then no longer valid.
    void release();
    // The issuing list's profile label while the ticket is valid; else empty.
    QString profileLabel() const;

    // The detail side's way to forget what it shows when the list goes away. An empty
    // function unregisters it.
    void setOnClearMemory(std::function<void()> callback);
    bool hasOnClearMemory() const { return static_cast<bool>(_onClearMemory); }
    // Called by the list when it is disposed; does nothing when no callback is registered.
    void clearMemory() const;

private:
    QPointer<GuideDetailIssuer> _controller;
    std::shared_ptr<const GuideSummary> _summary;
    qint64 _generation;
    bool _claimed = false;
    std::function<void()> _onClearMemory;
};

} // namespace ventora
