/*
 * Builds the whole dialog in its constructor: the text widgets are made first, then placed in one
 * vertical layout in reading order, with the licence lines added by a loop and the closing button
 * last. Marked texts are handed over as source strings, while the licence lines go through
 * verbatimLine to stay as written.
 */
#include "features/support/presentation/about_dialog.h"

#include "build_config.h"
#include "core/localization/app_translations.h"
#include "ui/app_version.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"

#include <QUrl>
#include <QVBoxLayout>

namespace ventora {

namespace {

// Names and licences are the same in every language.
Text *verbatimLine(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *line = new Text(QString(), parent);
    line->setObjectName(objectName);
    line->setVerbatim(text);
    // A long licence line breaks inside the dialog instead of widening it.
    line->setWordWrap(true);
    return line;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about_dialog"));
    // A window title takes finished text, so the marked source is translated here, whereas
    // panelText receives the source itself.
    setWindowTitle(AppTranslations::text(AppTranslations::mark("Sobre")));
    setMinimumWidth(400);

    auto *name = panelText(QStringLiteral("Ventora"), 22, QFont::Bold, this);
    name->setObjectName(QStringLiteral("about_name"));
    auto *version = panelText(versionSource(), 14, QFont::Normal, this);
    version->setObjectName(QStringLiteral("about_version"));
    // Scheme, port and path are dropped from the service line. QUrl reads a value without a scheme
    // as a path, which would leave the host empty.
    const QString host = QUrl(QString::fromUtf8(build::apiUrl)).host();
    auto *service =
        panelText(AppTranslations::mark("Serviço") + QStringLiteral(": ") + host, 14, QFont::Normal, this);
    service->setObjectName(QStringLiteral("about_service"));
    auto *heading = panelText(AppTranslations::mark("Licenças"), 16, QFont::Medium, this);
    heading->setObjectName(QStringLiteral("about_licences"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(service);
    layout->addSpacing(12);
    layout->addWidget(heading);
    // Each pair holds the text and the object name of its line. qVersion() reports the Qt library
    // loaded at run time, which can differ from the one compiled against.
    const QList<std::pair<QString, QString>> licences{
        {QStringLiteral("Qt %1 — GNU LGPL v3").arg(QString::fromLatin1(qVersion())),
         QStringLiteral("licence_qt")},
        {QStringLiteral("QCoro — MIT"), QStringLiteral("licence_qcoro")},
        {QStringLiteral("Roboto — Apache License 2.0"), QStringLiteral("licence_roboto")},
        {QStringLiteral("Material Icons — Apache License 2.0"), QStringLiteral("licence_material_icons")},
    };
    for (const auto &[text, objectName] : licences) {
        layout->addWidget(verbatimLine(text, objectName, this));
    }
    layout->addSpacing(12);
    auto *close = new PanelButton(AppTranslations::mark("Fechar"), PanelButton::Kind::filled, std::nullopt,
                                  PanelButton::IconPlacement::leading, this);
    close->setObjectName(QStringLiteral("close_about"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace ventora
