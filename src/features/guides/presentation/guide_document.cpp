#include "features/guides/presentation/guide_document.h"

#include "build_config.h"
#include "core/localization/app_translations.h"
#include "core/models/guide_detail.h"
#include "core/settings/settings_controller.h"
#include "features/guides/domain/guide_detail_sections.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace ventora {

namespace {

constexpr qreal bodyPoints = 10.5;
constexpr qreal footerPoints = 8.5;
// Left, top, right, bottom, in millimetres.
constexpr QMarginsF pageMargins(18, 16, 18, 14);

QString languageCode()
{
    return SettingsController::instance().languageCode;
}

QFont documentFont(qreal points, QFont::Weight weight = QFont::Normal)
{
    QFont font(QStringLiteral("Roboto"));
    // Ligatures would reach the PDF's text as "ﬁ", which no search for "fi" finds.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

enum class Wrapping { flush, hanging };

// Appends one paragraph; the first one fills the document's empty first block. A hanging
// paragraph sets its further lines in, so that a long value reads as one entry.
// Spaces are in points. The layout scales vertical margins to the device itself, from the
// screen's 96 dots per inch, but takes indents as the device's pixels.
void addParagraph(QTextCursor &cursor, qreal pixelsPerPoint, const QString &text, const QFont &font,
                  qreal spaceBefore, Wrapping wrapping = Wrapping::flush, QColor color = Qt::black)
{
    QTextBlockFormat block;
    block.setTopMargin(spaceBefore * 96 / 72);
    if (wrapping == Wrapping::hanging) {
        const qreal indent = 12 * pixelsPerPoint;
        block.setLeftMargin(indent);
        block.setTextIndent(-indent);
    }
    QTextCharFormat characters;
    characters.setFont(font);
    characters.setForeground(color);
    if (cursor.document()->isEmpty()) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(characters);
    } else {
        cursor.insertBlock(block, characters);
    }
    cursor.insertText(text, characters);
}

QString printedMomentText(const QDateTime &moment)
{
    const QTime time = moment.time();
    return guideDetailTimeText(LocalDateTime(moment.date(), time.hour(), time.minute(), time.second(), 0));
}

// Draws the lines of `document` that begin within [top, top + height), moved up by `top`. The
// layout has moved every line that would cross a page's end onto the next page; drawing line
// by line, rather than whole paragraphs under a clip, keeps the lines of other pages out of
// this page altogether, also out of its text as a reader extracts it.
void drawPagePart(QPainter &painter, const QTextDocument &document, qreal top, qreal height)
{
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            const qreal lineTop = bounds.top() + line.y();
            if (lineTop >= top && lineTop < top + height) {
                line.draw(&painter, QPointF(bounds.left(), bounds.top() - top));
            }
        }
    }
}

// The flowing text of the document, without the page furniture; its spacing in points, turned
// into the device's pixels by `pixelsPerPoint` (the fonts, in points, the layout turns itself).
std::unique_ptr<QTextDocument> guideDocumentText(const GuideDocumentContent &content, qreal pixelsPerPoint)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(documentFont(bodyPoints));
    const QString language = languageCode();
    QTextCursor cursor(document.get());
    addParagraph(cursor, pixelsPerPoint, guideDocumentTitle(*content.detail), documentFont(18, QFont::Bold),
                 0);

    QList<GuideDetailEntry> consulted;
    if (!content.company.isEmpty()) {
        consulted.append({AppTranslations::mark("Empresa"), content.company});
    }
    if (!content.context.isEmpty()) {
        QString context = AppTranslations::text(content.context);
        if (!content.contextName.trimmed().isEmpty()) {
            context += QStringLiteral(" · ") + content.contextName.trimmed();
        }
        consulted.append({AppTranslations::mark("Contexto"), context});
    }
    consulted.append({AppTranslations::mark("Impresso em"), printedMomentText(content.printedAt)});
    qreal spaceBefore = 6;
    for (const GuideDetailEntry &entry : consulted) {
        addParagraph(cursor, pixelsPerPoint, guideDetailLine(entry, language), documentFont(bodyPoints),
                     spaceBefore, Wrapping::hanging);
        spaceBefore = 1;
    }

    for (const GuideDetailSection &section : guideDetailSections(*content.detail)) {
        addParagraph(cursor, pixelsPerPoint, AppTranslations::text(section.title),
                     documentFont(13, QFont::DemiBold), 10);
        spaceBefore = 3;
        for (const GuideDetailEntry &entry : section.entries) {
            addParagraph(cursor, pixelsPerPoint, guideDetailLine(entry, language), documentFont(bodyPoints),
                         spaceBefore, Wrapping::hanging);
            spaceBefore = 1.5;
        }
    }
    addParagraph(cursor, pixelsPerPoint,
                 AppTranslations::text(AppTranslations::mark("Datas locais recebidas; fuso não confirmado.")),
                 documentFont(9), 12, Wrapping::flush, QColor(0x55, 0x55, 0x55));
    return document;
}

} // namespace

QString guideDocumentNumber(const GuideDetail &detail)
{
    return guideDetailValue(guideDetailSections(detail).constFirst().entries.constFirst(), languageCode());
}

QString guideDocumentFileName(const GuideDetail &detail, qint64 guideId)
{
    QString name = guideDocumentNumber(detail);
    if (!detail.officialNumber() && guideId > 0) {
        name += u' ' + QString::number(guideId);
    }
    static const QRegularExpression unfit(QStringLiteral(R"re([/\\:*?"<>|\x00-\x1f])re"));
    return name.replace(unfit, QStringLiteral("-"));
}

QString guideDocumentCreator()
{
    return QStringLiteral("Ventora ") + QString::fromUtf8(build::appVersion);
}

QString guideDocumentTitle(const GuideDetail &detail)
{
    const GuideDetailEntry number = guideDetailSections(detail).constFirst().entries.constFirst();
    const QString value = guideDetailValue(number, languageCode());
    return number.translatedValue ? value : AppTranslations::text(number.label) + u' ' + value;
}

int paintGuideDocument(QPagedPaintDevice &device, const GuideDocumentContent &content)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    const std::unique_ptr<QTextDocument> document = guideDocumentText(content, device.logicalDpiY() / 72.0);
    document->documentLayout()->setPaintDevice(&device);

    const QSizeF area(device.width(), device.height());
    const QFont footerFont = documentFont(footerPoints);
    const QFontMetricsF footerMetrics(footerFont, &device);
    const QString localLine = AppTranslations::text(
        AppTranslations::mark("Detalhe local, apenas para leitura. Sem consulta à APA."));
    const qreal gap = footerMetrics.height();
    const qreal numberWidth = footerMetrics.horizontalAdvance(QStringLiteral("000 / 000"));
    const QRectF localBounds = footerMetrics.boundingRect(
        QRectF(0, 0, area.width() - numberWidth - gap, area.height()), Qt::TextWordWrap, localLine);
    const qreal footerHeight = std::max(localBounds.height(), footerMetrics.height());
    const qreal bodyHeight = area.height() - footerHeight - gap;
    document->setPageSize(QSizeF(area.width(), bodyHeight));

    const int pages = document->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) {
            return 0;
        }
        drawPagePart(painter, *document, page * bodyHeight, bodyHeight);

        const qreal footerTop = area.height() - footerHeight;
        painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
        painter.drawLine(QPointF(0, footerTop - gap / 2), QPointF(area.width(), footerTop - gap / 2));
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, footerTop, localBounds.width(), footerHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, localLine);
        painter.drawText(QRectF(area.width() - numberWidth, footerTop, numberWidth, footerHeight),
                         Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
    return painter.end() ? pages : 0;
}

bool useGuideDocumentMargins(QPrinter &printer)
{
    printer.setFullPage(false);
    return printer.setPageMargins(pageMargins, QPageLayout::Millimeter);
}

std::optional<QString> writeGuidePdf(const QString &path, const GuideDocumentContent &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(guideDocumentNumber(*content.detail));
        writer.setCreator(guideDocumentCreator());
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, pageMargins,
                                         QPageLayout::Millimeter));
        if (paintGuideDocument(writer, content) == 0) {
            file.cancelWriting();
            return file.error() == QFileDevice::NoError ? QString() : file.errorString();
        }
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace ventora
