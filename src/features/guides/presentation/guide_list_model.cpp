#include "features/guides/presentation/guide_list_model.h"

#include "core/localization/app_translations.h"

namespace ventora {

namespace {

// A missing value and an empty one count alike, so neither leaves a bare label on the card.
bool present(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

} // namespace

QString stateTimeText(const LocalDateTime &stateAt)
{
    // "2024-03-05T08:07:09.123" becomes "2024-03-05 08:07:09"; a time without a fraction is not
    // truncated.
    QString text = stateAt.isoText();
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    const qsizetype fraction = text.indexOf(QLatin1Char('.'));
    if (fraction >= 0) {
        text.truncate(fraction);
    }
    return text;
}

GuideCardContent GuideCardContent::of(const GuideSummary &summary)
{
    GuideCardContent card;
    card.title = present(summary.officialNumber())
                     ? PaintedText::data(*summary.officialNumber())
                     : PaintedText::translated(AppTranslations::mark("Guia local"));
    card.badge = PaintedText::data(summary.stateCode() + QStringLiteral(" — ") + summary.stateDescription());
    card.lines << PaintedText::labelled(AppTranslations::mark("Estado local"),
                                        stateTimeText(summary.stateAt()));
    if (present(summary.wasteCode())) {
        card.lines << PaintedText::labelled(AppTranslations::mark("LER"), *summary.wasteCode());
    }
    if (present(summary.wasteDescription())) {
        card.lines << PaintedText::data(*summary.wasteDescription());
    }
    if (present(summary.quantity())) {
        card.lines << PaintedText::labelled(AppTranslations::mark("Quantidade"), *summary.quantity());
    }
    card.action = PaintedText::translated(AppTranslations::mark("Ver detalhes"));
    return card;
}

QList<PaintedText> GuideCardContent::painted() const
{
    // The reading order is fixed here; texts() and, through it, the accessible text follow it.
    return QList<PaintedText>{title, badge} + lines + QList<PaintedText>{action};
}

QStringList GuideCardContent::texts() const
{
    return paintedStrings(painted());
}

GuideListModel::GuideListModel(QObject *parent) : QAbstractListModel(parent) {}

void GuideListModel::setGuides(QList<std::shared_ptr<const GuideSummary>> guides)
{
    // The same guides keep the view's current card and scroll position.
    if (guides == _guides) {
        return;
    }
    beginResetModel();
    _guides = std::move(guides);
    endResetModel();
}

std::shared_ptr<const GuideSummary> GuideListModel::guideAt(int row) const
{
    // Bounds are checked here, so data() can pass on the row of an index from before a reset.
    return row >= 0 && row < _guides.size() ? _guides.at(row) : nullptr;
}

int GuideListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(_guides.size());
}

QVariant GuideListModel::data(const QModelIndex &index, int role) const
{
    const std::shared_ptr<const GuideSummary> guide = index.isValid() ? guideAt(index.row()) : nullptr;
    if (!guide) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return GuideCardContent::of(*guide).title.text;
    case Qt::AccessibleTextRole:
        return GuideCardContent::of(*guide).texts().join(QStringLiteral(", "));
    case CardTextsRole:
        return GuideCardContent::of(*guide).texts();
    case paintedTextsRole:
        return QVariant::fromValue(GuideCardContent::of(*guide).painted());
    default:
        return {};
    }
}

} // namespace ventora
