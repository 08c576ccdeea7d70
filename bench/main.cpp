// Prints, for each reply shape, the median time of a bare QXmlStreamReader pass over the
// reply text, the median time of the whole parsing path (SOAP structure, dataset
// extraction, dataset parser) over the same text, and their ratio as "<case>_ratio=".
// Then the client side of one page of guides as "guide_page_ms=": the largest guide list
// reply parsed, the list's model reset with it and the cards laid out and painted for
// the first screenful, offscreen unless a platform is named.
// Then the guide and catalog lists shown and resized, at up to 10,000 rows
// (see list_layouts.h); "--lists [rounds]" times only these.
// Last, the replies under the cap that cost the most to read (see reply_shapes.h): for
// each, how reading it ended, its median time and the peak of resident memory above the
// baseline of a process of its own that reads it once, then the worst of them as
// "reply_peak_kib=" and "reply_worst_ms=". Run with "--reply-peak <shape>", the bench
// reads only that reply and prints its peak in KiB and how reading it ended.

#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/parsed_dataset.h"
#include "core/soap/mob_response_parser.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/xml_text.h"
#include "features/guides/data/guide_dataset_parser.h"
#include "features/guides/data/guide_detail_dataset_parser.h"
#include "features/guides/presentation/guide_card_delegate.h"
#include "features/guides/presentation/guide_list_model.h"
#include "features/guides/presentation/guide_list_view.h"
#include "list_layouts.h"
#include "reply_shapes.h"
#include "support/guide_dataset_text.h"
#include "ui/theme/app_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace ventora;

namespace {

// Rounds per case; the first argument may change it (fewer when profiling).
int rounds = 21;

// One reply shape: the text, the action it answers, the parser that reads it, and a
// check that the parse really produced the records (so nothing is optimised away and a
// rejected reply is never timed as a fast one).
struct BenchCase {
    const char *name;
    QString reply;
    MobileAction action;
    std::shared_ptr<const MobResponseParser> parser;
    std::function<bool(const ParsedDataset &)> check;
};

QString fieldElement(const char *name, const QString &value)
{
    const QString tag = QLatin1String(name);
    return QLatin1Char('<') + tag + QLatin1Char('>') + value + QStringLiteral("</") + tag + QLatin1Char('>');
}

QString envelopeAround(const QString &dataset)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
               "<MobResponse xmlns=\"") +
           QString::fromUtf8(build::serviceNamespace).toHtmlEscaped() + QStringLiteral("\"><MobResult>") +
           dataset + QStringLiteral("</MobResult></MobResponse></soap:Body></soap:Envelope>");
}

// A full listLerCodes page, 200 codes, whose descriptions grow until the reply is as
// close to the cap as a whole number of characters per description allows.
QString maximalLerPage()
{
    constexpr int pageSize = 200;
    const QString words =
        QStringLiteral("Resíduos de betão, tijolos, ladrilhos, telhas e materiais cerâmicos "
                       "não abrangidos em 17 01 06; misturas & separações <triagem> ");
    const auto build = [&](qsizetype descriptionLength) {
        QString rows =
            QStringLiteral("<Empresa>") + fieldElement("RecordType", QStringLiteral("RESULT")) +
            fieldElement("Sequence", QStringLiteral("0")) + fieldElement("Success", QStringLiteral("true")) +
            fieldElement("Code", QStringLiteral("OK")) + fieldElement("Message", QString()) +
            fieldElement("ItemCount", QString::number(pageSize)) + fieldElement("Page", QStringLiteral("1")) +
            fieldElement("PageSize", QString::number(pageSize)) +
            fieldElement("TotalRecords", QString::number(pageSize)) + QStringLiteral("</Empresa>");
        QString description;
        while (description.size() < descriptionLength) {
            description += words.toHtmlEscaped();
        }
        description.truncate(descriptionLength);
        // Never cut an entity reference in two.
        const qsizetype ampersand = description.lastIndexOf(QLatin1Char('&'));
        if (ampersand >= 0 && description.indexOf(QLatin1Char(';'), ampersand) < 0) {
            description.replace(ampersand, description.size() - ampersand,
                                QString(description.size() - ampersand, QLatin1Char('x')));
        }
        for (int sequence = 1; sequence <= pageSize; ++sequence) {
            rows +=
                QStringLiteral("<Empresa>") + fieldElement("RecordType", QStringLiteral("LER")) +
                fieldElement("Sequence", QString::number(sequence)) +
                fieldElement("Success", QStringLiteral("true")) + fieldElement("Code", QStringLiteral("OK")) +
                fieldElement("LerCode", QStringLiteral("17 01 %1").arg(sequence, 2, 10, QLatin1Char('0'))) +
                fieldElement("Description", description) + QStringLiteral("</Empresa>");
        }
        return envelopeAround(QStringLiteral("<Message xmlns=\"\">") + rows + QStringLiteral("</Message>"));
    };
    qsizetype low = 0;
    qsizetype high = maxReplySize / pageSize;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fitsTextLimit(build(middle), maxReplySize)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return build(low);
}

// A guide dataset placed in MobResult as elements, as the service sends it.
QString guideReply(const QString &datasetDocument)
{
    QString dataset = datasetDocument;
    if (!dataset.startsWith(QStringLiteral("<Message>"))) {
        throw std::runtime_error("the guide dataset does not start with its root element");
    }
    dataset.replace(0, QStringLiteral("<Message>").size(), QStringLiteral("<Message xmlns=\"\">"));
    return envelopeAround(dataset);
}

std::shared_ptr<const MobResponseParser> responseParserFor(std::shared_ptr<const DatasetTextParser> parser)
{
    return std::make_shared<const MobResponseParser>(std::move(parser),
                                                     QString::fromUtf8(build::serviceNamespace));
}

constexpr qint64 benchGuideId = 987654321;

double medianOf(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return static_cast<double>(samples[samples.size() / 2]) / 1e6;
}

// Only tokenises: the least any reading of the reply must do.
qint64 tokenise(const QString &text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(true);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    if (reader.hasError()) {
        throw std::runtime_error("the benchmark reply is not well-formed");
    }
    return tokens;
}

void run(const BenchCase &bench)
{
    std::vector<qint64> baseline;
    std::vector<qint64> parsing;
    qint64 tokens = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        tokens += tokenise(bench.reply);
        baseline.push_back(timer.nsecsElapsed());

        AuthDiagnostic diagnostic;
        timer.restart();
        const ParsedDataset dataset = bench.parser->parse(bench.reply, bench.action, &diagnostic);
        parsing.push_back(timer.nsecsElapsed());
        if (!bench.check(dataset) || diagnostic.code() != AuthDiagnosticCode::mobDatasetOk) {
            throw std::runtime_error("the benchmark reply was not parsed whole");
        }
    }
    const double baselineMs = medianOf(baseline);
    const double parsingMs = medianOf(parsing);
    std::printf("%s_reply_bytes=%lld\n", bench.name, static_cast<long long>(utf8Length(bench.reply)));
    std::printf("%s_reply_characters=%lld\n", bench.name, static_cast<long long>(bench.reply.size()));
    std::printf("%s_tokens=%lld\n", bench.name, static_cast<long long>(tokens / rounds));
    std::printf("%s_baseline_median_ms=%.3f\n", bench.name, baselineMs);
    std::printf("%s_parse_median_ms=%.3f\n", bench.name, parsingMs);
    std::printf("%s_ratio=%.3f\n", bench.name, parsingMs / baselineMs);
}

// `reply` with each guide's number, quantity and waste description made its own, marked
// by `round`: a page read from the service repeats only states, codes and dates, and the
// screens measure a text they have seen before at once.
QString distinctGuides(const QString &reply, int round)
{
    QString distinct;
    qsizetype from = 0;
    int guide = 0;
    static const QRegularExpression field(
        QStringLiteral("<(OfficialNumber|Quantity|WasteDescription)>([^<]*)</\\1>"));
    for (QRegularExpressionMatchIterator matches = field.globalMatch(reply); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1);
        const QString mark = QStringLiteral(" %1-%2").arg(round).arg(guide);
        const QString unique = name == QLatin1String("Quantity")
                                   ? QString::number(round * 1000 + guide)
                                   : bench::withMarkedEnd(match.captured(2), mark);
        distinct += QStringView(reply).mid(from, match.capturedStart(2) - from);
        distinct += unique;
        from = match.capturedEnd(2);
        if (name == QLatin1String("Quantity")) {
            ++guide;
        }
    }
    distinct += QStringView(reply).mid(from);
    return distinct;
}

// What the guide list screen does with a page once its reply is in: parse it, reset the
// model, lay the cards out in the screen's column (720 wide) and paint what a window of
// 900 shows. The column scrolls, so the cards below it are measured but not painted.
void runGuidePage(const QString &reply)
{
    constexpr int columnWidth = 720;
    constexpr int windowHeight = 900;
    const auto parser = responseParserFor(std::make_shared<const GuideDatasetParser>());
    GuideListModel model;
    GuideCardDelegate delegate;
    QScrollArea window;
    window.setWidgetResizable(true);
    window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new GuideListView(column);
    view->setModel(&model);
    view->setItemDelegate(&delegate);
    layout->addWidget(view);
    layout->addStretch();
    window.setWidget(column);
    window.resize(columnWidth, windowHeight);
    window.show();
    QImage screen(columnWidth, windowHeight, QImage::Format_ARGB32_Premultiplied);

    std::vector<qint64> samples;
    for (int round = 0; round < rounds; ++round) {
        model.setGuides({});
        QCoreApplication::sendPostedEvents();
        const QString page = distinctGuides(reply, round);
        AuthDiagnostic diagnostic;
        QElapsedTimer timer;
        timer.start();
        const ParsedDataset dataset = parser->parse(page, MobileAction::listGuides, &diagnostic);
        model.setGuides(dataset.guides());
        bench::settleWindow(window, screen, [view] {
            return view->height() == view->heightForWidth(view->width()) &&
                   view->visualRect(view->model()->index(view->model()->rowCount() - 1, 0)).height() > 0;
        });
        samples.push_back(timer.nsecsElapsed());
        if (model.rowCount() != 100 || diagnostic.code() != AuthDiagnosticCode::mobDatasetOk) {
            throw std::runtime_error("the guide page was not laid out whole");
        }
    }
    std::printf("guide_page_ms=%.3f\n", medianOf(samples));
}

// A field of /proc/self/status given in KiB, such as "VmRSS:".
qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read /proc/self/status");
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toLongLong();
        }
    }
    throw std::runtime_error("no such field in /proc/self/status");
}

// Reads the reply once and prints the peak of resident memory above what the process
// held just before, in KiB, then how reading ended. Freed memory is handed back first, so
// the reading cannot hide in what building the reply left behind.
void printReplyPeak(const QString &name)
{
    const bench::ReplyShape shape = bench::replyShape(name);
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // "5" resets the peak to what is resident now.
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1) {
        throw std::runtime_error("cannot reset the peak in /proc/self/clear_refs");
    }
    clearRefs.close();
    const qint64 baseline = statusKib("VmRSS:");
    const QString outcome = bench::readReply(shape);
    const qint64 peak = statusKib("VmHWM:");
    std::printf("%lld %s\n", static_cast<long long>(peak - baseline), qPrintable(outcome));
}

void runReplyShapes()
{
    const int replyRounds = std::min(rounds, 5);
    qint64 worstPeakKib = 0;
    double worstMs = 0;
    for (const QString &name : bench::replyShapeNames()) {
        const bench::ReplyShape shape = bench::replyShape(name);
        std::vector<qint64> samples;
        QString outcome;
        for (int round = 0; round < replyRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            outcome = bench::readReply(shape);
            samples.push_back(timer.nsecsElapsed());
        }
        const double ms = medianOf(samples);

        QProcess reader;
        reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--reply-peak"), name});
        if (!reader.waitForFinished(-1) || reader.exitCode() != 0) {
            throw std::runtime_error("the reply peak could not be measured for " + name.toStdString());
        }
        const QList<QByteArray> measured = reader.readAllStandardOutput().trimmed().split(' ');
        const qint64 peakKib = measured.value(0).toLongLong();
        if (measured.size() != 2 || QString::fromLatin1(measured.value(1)) != outcome) {
            throw std::runtime_error("the reply was read differently in its own process: " +
                                     name.toStdString());
        }

        const QByteArray key = name.toLatin1();
        std::printf("reply_%s_bytes=%lld\n", key.constData(), static_cast<long long>(utf8Length(shape.text)));
        std::printf("reply_%s_outcome=%s\n", key.constData(), qPrintable(outcome));
        std::printf("reply_%s_ms=%.3f\n", key.constData(), ms);
        std::printf("reply_%s_peak_kib=%lld\n", key.constData(), static_cast<long long>(peakKib));
        worstPeakKib = std::max(worstPeakKib, peakKib);
        worstMs = std::max(worstMs, ms);
    }
    std::printf("reply_peak_kib=%lld\n", static_cast<long long>(worstPeakKib));
    std::printf("reply_worst_ms=%.3f\n", worstMs);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--reply-peak") == 0) {
        try {
            printReplyPeak(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception &error) {
            std::fprintf(stderr, "ventora-bench: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    installAppFonts();
    // "--lists [rounds]" times the lists alone.
    const bool listsOnly = argc > 1 && qstrcmp(argv[1], "--lists") == 0;
    if (argc > (listsOnly ? 2 : 1)) {
        rounds = std::max(1, QString::fromLocal8Bit(argv[listsOnly ? 2 : 1]).toInt());
    }
    try {
        const QString guidePage = guideReply(test::GuideDatasetText::maximalList());
        if (!listsOnly) {
            const std::vector<BenchCase> cases{
                {"dataset", maximalLerPage(), MobileAction::listLerCodes, MobResponseParser::ordinary(),
                 [](const ParsedDataset &dataset) {
                     return dataset.lerCodes().size() == 200;
                 }},
                {"guide_list", guidePage, MobileAction::listGuides,
                 responseParserFor(std::make_shared<const GuideDatasetParser>()),
                 [](const ParsedDataset &dataset) {
                     return dataset.guides().size() == 100;
                 }},
                {"guide_detail", guideReply(test::GuideDatasetText::maximalDetail(benchGuideId)),
                 MobileAction::getGuide,
                 responseParserFor(std::make_shared<const GuideDetailDatasetParser>(benchGuideId)),
                 [](const ParsedDataset &dataset) {
                     return dataset.guideDetail() != nullptr;
                 }},
            };
            for (const BenchCase &bench : cases) {
                run(bench);
            }
            runGuidePage(guidePage);
        }
        AuthDiagnostic diagnostic;
        bench::runListLayouts(responseParserFor(std::make_shared<const GuideDatasetParser>())
                                  ->parse(guidePage, MobileAction::listGuides, &diagnostic)
                                  .guides(),
                              rounds);
        if (!listsOnly) {
            runReplyShapes();
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "ventora-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
