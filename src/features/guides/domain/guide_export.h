#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace ventora {

class GuideListController;
class GuideSummary;

// What an export covers: the page the list shows, or every page of its filters in force.
enum class GuideExportScope { shownPage, allPages };

// How an export ended.
enum class GuideExportOutcome {
    written,   // the whole file is in place
    cancelled, // the user stopped it
    switched,  // the company or the operational context changed meanwhile
    loadFailed,
    writeFailed,
};

// Writes the guides of a list to a CSV file, with the columns of the command line's
// guides report. Every page is read by a list bound to the same company and context with
// the same filters, so each read follows the list's own rules and makes its own diagnostic
// record. Nothing reaches the file before the last page is in: the file is written whole
// or not at all (QSaveFile), and a cancel, a failed page or a write error leaves neither
// the file nor a part of it. Never raises; notifies through progressed() and finished().
class GuideExport : public QObject {
    Q_OBJECT

public:
    // `list` must show a page for `shownPage`; `path` is where the file goes.
    GuideExport(const GuideListController &list, GuideExportScope scope, QString path,
                QObject *parent = nullptr);
    ~GuideExport() override;

    GuideExportScope scope() const { return _scope; }
    const QString &path() const { return _path; }
    // The page being read and how many there are, as far as the service has told. Reading
    // every page, the count is never below the page.
    qint64 page() const { return _page; }
    qint64 pageCount() const { return _pageCount; }
    // None while it runs.
    const std::optional<GuideExportOutcome> &outcome() const { return _outcome; }
    // Why it failed: a European Portuguese source text for a failed page, the system's
    // own words for a write error; empty otherwise.
    const QString &reason() const { return _reason; }

    // Reads what it needs and writes the file; once only.
    QCoro::Task<> run();
    // Stops it: nothing is written. Ignored once it has ended.
    void cancel();

Q_SIGNALS:
    void progressed();
    void finished();

private:
    static QCoro::Task<> readEveryPage(QPointer<GuideExport> self);

    void write(const QList<std::shared_ptr<const GuideSummary>> &guides);
    void end(GuideExportOutcome outcome, QString reason = {});
    void watchReader();

    GuideExportScope _scope;
    QString _path;
    // The page shown when the export was made, for `shownPage`; none when the list showed
    // none.
    std::optional<QList<std::shared_ptr<const GuideSummary>>> _shown;
    std::unique_ptr<GuideListController> _reader;
    qint64 _page = 1;
    qint64 _pageCount = 1;
    bool _started = false;
    std::optional<GuideExportOutcome> _outcome;
    QString _reason;
};

} // namespace ventora
