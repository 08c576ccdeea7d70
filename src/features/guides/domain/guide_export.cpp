#include "features/guides/domain/guide_export.h"

#include "core/export/guide_table.h"
#include "features/guides/domain/guide_list_controller.h"

#include <QSaveFile>

namespace ventora {

namespace {

QCoro::Task<> nothing()
{
    co_return;
}

qint64 pagesOf(const CatalogPagination &pagination)
{
    // The size is raised to 1 to avoid dividing by zero. The division rounds up: 45 records at 20
    // a page give 64 / 20 = 3, and no records still count as one page.
    const qint64 size = std::max<qint64>(1, pagination.pageSize());
    return std::max<qint64>(1, (pagination.totalRecords() + size - 1) / size);
}

// Buffered, Qt takes a short write for a whole one when it flushes (a full file system
// takes what fits, then refuses the rest) and commits a cut file. Unbuffered, every count
// is seen, and the write after a short one fails with the reason.
bool writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) {
            return false;
        }
        at += written;
    }
    return true;
}

} // namespace

GuideExport::GuideExport(const GuideListController &list, GuideExportScope scope, QString path,
                         QObject *parent)
    : QObject(parent), _scope(scope), _path(std::move(path))
{
    if (list.pagination()) {
        _page = scope == GuideExportScope::shownPage ? list.pagination()->page() : 1;
        _pageCount = pagesOf(*list.pagination());
    }
    if (scope == GuideExportScope::shownPage) {
        if (list.valid() && list.status() == GuideListStatus::success) {
            _shown = list.guides();
        }
    } else {
        // Null when the list is not valid; run() then ends the export as switched.
        _reader = list.withFiltersInForce();
    }
    if (_reader) {
        watchReader();
    }
}

// Defined here because destroying the unique_ptr needs the complete GuideListController, which the
// header only declares.
GuideExport::~GuideExport() = default;

void GuideExport::watchReader()
{
    // A company or context switch empties the reader for good: the export ends with it,
    // without waiting for the page on its way.
    connect(_reader.get(), &GuideListController::changed, this, [this] {
        if (!_outcome && _reader && !_reader->disposed() && !_reader->valid()) {
            end(GuideExportOutcome::switched);
        }
    });
}

QCoro::Task<> GuideExport::run()
{
    if (_started || _outcome) {
        return nothing();
    }
    _started = true;
    if (_scope == GuideExportScope::shownPage) {
        if (_shown) {
            write(*_shown);
        } else {
            end(GuideExportOutcome::switched);
        }
        return nothing();
    }
    if (!_reader) {
        end(GuideExportOutcome::switched);
        return nothing();
    }
    return readEveryPage(QPointer<GuideExport>(this));
}

QCoro::Task<> GuideExport::readEveryPage(QPointer<GuideExport> self)
{
    QList<std::shared_ptr<const GuideSummary>> guides;
    for (qint64 page = 1;; ++page) {
        self->_page = page;
        Q_EMIT self->progressed();
        // A slot on progressed() may have cancelled or deleted the export.
        if (!self || self->_outcome) {
            co_return;
        }
        // The reader lives as long as the export; a cancel disposes it, which drops the
        // page on its way.
        co_await self->_reader->load(page);
        if (!self || self->_outcome) {
            co_return;
        }
        GuideListController &reader = *self->_reader;
        if (reader.status() != GuideListStatus::success) {
            self->end(GuideExportOutcome::loadFailed, reader.message());
            co_return;
        }
        guides += reader.guides();
        // The total comes with each answer and may shrink between pages, hence the lower bound.
        self->_pageCount = std::max(page, pagesOf(*reader.pagination()));
        if (!reader.hasNext()) {
            break;
        }
    }
    self->write(guides);
}

void GuideExport::write(const QList<std::shared_ptr<const GuideSummary>> &guides)
{
    const QByteArray document = csvDocument(guideTable(guides));
    QSaveFile file(_path);
    // QSaveFile writes beside the target and puts it in place on commit; dropped without
    // a commit, it removes what it wrote.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(file, document) ||
        !file.commit()) {
        end(GuideExportOutcome::writeFailed, file.errorString());
        return;
    }
    end(GuideExportOutcome::written);
}

void GuideExport::cancel()
{
    if (_outcome) {
        return;
    }
    end(GuideExportOutcome::cancelled);
}

void GuideExport::end(GuideExportOutcome outcome, QString reason)
{
    if (_outcome) {
        return;
    }
    // Set before the reader is disposed and finished() emitted, so a cancel() from a slot changes
    // nothing.
    _outcome = outcome;
    _reason = std::move(reason);
    if (_reader) {
        _reader->dispose();
    }
    Q_EMIT finished();
}

} // namespace ventora
