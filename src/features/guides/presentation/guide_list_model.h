#pragma once

#include "core/models/guide_summary.h"
#include "ui/widgets/painted_text.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace ventora {

// What one guide's card shows, top to bottom, in the current language: the interface's
// own words translated, the guide's data exactly as the service sent it.
struct GuideCardContent {
    // The official number, or "Guia local" when the guide has none.
    PaintedText title;
    // State code, " — ", state description.
    PaintedText badge;
    // "Estado local: …" always; then "LER: …", the waste description and "Quantidade: …",
    // each only when the guide has it.
    QList<PaintedText> lines;
    // "Ver detalhes".
    PaintedText action;

    static GuideCardContent of(const GuideSummary &summary);
    // Every text of the card in reading order, with where its words come from.
    QList<PaintedText> painted() const;
    // The same texts alone.
    QStringList texts() const;
};

// "2024-03-05 08:07:09": the state time as sent, ISO 8601 with a blank for the "T" and
// without the fraction of a second.
QString stateTimeText(const LocalDateTime &stateAt);

// The page of guides a list shows, one row per guide in the list's order. It holds
// nothing of its own beyond the page it was last given: the screen resets it whenever
// its controller notifies.
class GuideListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The card's texts in reading order (QStringList).
        CardTextsRole = Qt::UserRole + 1,
    };

    explicit GuideListModel(QObject *parent = nullptr);

    // Replaces the page shown; views lay themselves out again from scratch.
    void setGuides(QList<std::shared_ptr<const GuideSummary>> guides);
    const QList<std::shared_ptr<const GuideSummary>> &guides() const { return _guides; }
    // The guide of `row`, or null outside the page.
    std::shared_ptr<const GuideSummary> guideAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<std::shared_ptr<const GuideSummary>> _guides;
};

} // namespace ventora
