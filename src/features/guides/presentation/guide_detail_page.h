#pragma once

#include "core/models/local_date_time.h"
#include "ui/navigator.h"
#include "features/guides/domain/guide_detail_sections.h"
#include "ui/settings_listener.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QVBoxLayout;

namespace ventora {

class BusyIndicator;
class GuideDetail;
class GuideDetailController;
class GuidePrintFlow;
class Text;
class TextButton;

// "/…/guides/detail": one guide's detail, read-only. It starts loading right after its
// first frame and keeps no state of its own; the route host owns and disposes the
// controller. Ctrl+C and the context menu copy the detail as plain text; Ctrl+P prints it.
class GuideDetailPage : public QWidget, public ArrivalFocus {
    Q_OBJECT

public:
    // `onLogout` signs out, for a session that has ended.
    explicit GuideDetailPage(GuideDetailController *controller, std::function<void()> onLogout = {},
                             QWidget *parent = nullptr);
    ~GuideDetailPage() override;

    GuideDetailController *controller() const { return _controller; }
    // "Imprimir…", "Guardar PDF…" and "Imprimir talão".
    GuidePrintFlow *printing() const { return _printing; }
    // One "label: value" line per entry shown, in the shown language; empty while no
    // detail is shown.
    QString copyText() const;
    // Puts copyText() on the clipboard, when there is a detail.
    void copyToClipboard() const;
    // The detail's content once it is there.
    QWidget *arrivalFocus() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *firstSection() const;
    void refresh();
    void rebuildSections();

    GuideDetailController *_controller;
    SettingsListener _settingsListener;
    bool _started = false;
    std::shared_ptr<const GuideDetail> _shownDetail;
    QString _shownFailure;

    Text *_profile = nullptr;
    BusyIndicator *_busy = nullptr;
    Text *_failure = nullptr;
    TextButton *_retry = nullptr;
    TextButton *_backToLogin = nullptr;
    QWidget *_sectionBox = nullptr;
    QVBoxLayout *_sections = nullptr;
    Text *_closing = nullptr;
    GuidePrintFlow *_printing = nullptr;
};

} // namespace ventora
