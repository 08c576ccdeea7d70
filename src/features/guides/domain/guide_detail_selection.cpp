#include "features/guides/domain/guide_detail_selection.h"

#include "features/guides/domain/guide_detail_issuer.h"

namespace ventora {

GuideDetailSelection::GuideDetailSelection(GuideDetailIssuer *controller,
                                           std::shared_ptr<const GuideSummary> summary, qint64 generation)
    : _controller(controller), _summary(std::move(summary)), _generation(generation)
{}

bool GuideDetailSelection::valid() const
{
    const GuideDetailIssuer *list = _controller.data();
    if (list == nullptr || list->disposed() || !list->valid()) {
        return false;
    }
    if (list->status() != GuideListStatus::success || list->loading()) {
        return false;
    }
    if (list->generation() != _generation || list->pendingSelection() != this) {
        return false;
    }
    // The list compares the pointers by address, so an equal guide from a later load does not
    // count.
    return _summary && _summary->guideId() > 0 && list->guides().contains(_summary);
}

bool GuideDetailSelection::claim(const MemorySessionStore *store)
{
    if (_claimed || _controller.isNull() || store == nullptr || _controller->store() != store) {
        return false;
    }
    if (!valid()) {
        return false;
    }
    _claimed = true;
    return true;
}

void GuideDetailSelection::release()
{
    if (!_controller.isNull()) {
        _controller->takeBack(this);
    }
}

QString GuideDetailSelection::profileLabel() const
{
    return valid() ? _controller->profileLabel() : QString();
}

void GuideDetailSelection::setOnClearMemory(std::function<void()> callback)
{
    _onClearMemory = std::move(callback);
}

void GuideDetailSelection::clearMemory() const
{
    // A copy, so the callback may unregister itself or drop the last owner of this ticket.
    if (const auto callback = _onClearMemory) {
        callback();
    }
}

} // namespace ventora
