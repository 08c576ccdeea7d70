#include "build_config.h"
#include "core/diagnostics/diagnostic_journal.h"
#include "features/auth/data/real_auth_repository.h"
#include "features/guides/domain/guide_controller_fixture.h"
#include "features/settings/presentation/app_menu_button.h"
#include "features/support/presentation/about_dialog.h"
#include "features/support/presentation/diagnostics_dialog.h"
#include "support/task_wait.h"
#include "ui/widgets/text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

// Distinctive enough that finding it in a request or a report cannot be chance.
const QString password = u"Segredo#4417"_s;

// The device's answer on the identity channel.
class FixedChannel : public DeviceIdentityChannel {
public:
    QCoro::Task<std::optional<QString>> invokeMethod(QString) override { co_return u"device-7"_s; }
};

// The charset in the header has to agree with the toUtf8() that encodes the body.
FakeHttpsResponse xml(const QString &body)
{
    FakeHttpsResponse response;
    response.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    response.chunks = {body.toUtf8()};
    return response;
}

// The Access reply that refuses the user.
QString refusal()
{
    // The message travels as text inside AccessResult, so it is escaped below; unescaped, its tags
    // would become elements of the envelope.
    const QString payload =
        u"<Message xmlns=\"%1\"><Session><Session>Nop</Session></Session></Message>"_s.arg(
            serviceNamespace());
    // Both values go into one arg() call, which fills the places in a single pass and does not
    // look for %1 or %2 inside the inserted payload.
    return soapEnvelope(
        u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult></AccessResponse>"_s.arg(
            serviceNamespace(), payload.toHtmlEscaped()));
}

// The dialog is never shown, so its text has to be complete once the constructor returns.
QString dialogText(const QString &sessionId)
{
    DiagnosticsDialog dialog(sessionId);
    return dialog.findChild<QPlainTextEdit *>(u"diagnostic_text"_s)->toPlainText();
}

// The value of the line that starts with `label`.
QString valueOf(const QString &text, const QString &label)
{
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(label + u": "_s)) {
            // Skips the label, the colon and the blank: for "Motivo: contract" that is 6 + 2 = 8
            // characters, leaving "contract". A missing line gives the same empty result as an
            // empty value, and the first matching line wins.
            return line.sliced(label.size() + 2);
        }
    }
    return {};
}

} // namespace

// The support dialogs of the application menu: the last diagnostic record and "Sobre".
class TestSupportDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { DiagnosticJournal::clear(); }
    void nothingRecordedYet();
    void refusedSignIn();
    void contractFailureOfALoad();
    void copiesWhatItShows();
    void menuOpensBothDialogs();
    void aboutNamesVersionServiceAndLicences();
};

void TestSupportDialogs::nothingRecordedYet()
{
    QCOMPARE(dialogText(QString()), u"Ainda não há diagnóstico registado."_s);
}

void TestSupportDialogs::refusedSignIn()
{
    FakeHttpsService service;
    service.setResponse(xml(refusal()));
    auto sessions = std::make_shared<MemorySessionStore>();
    // The client side is the real transport; it receives the fake service's test certificates so
    // that it can connect to it over HTTPS.
    SoapAccessTransport transport(
        AccessConfiguration(service.url(u"/Servico.asmx"_s).toString(QUrl::FullyEncoded)), serviceNamespace(),
        &FakeHttpsService::testCaCertificates);
    RealAuthRepository repository(
        RealAuthRepository::Parts{std::move(transport),
                                  AndroidDeviceIdentityProvider(std::make_shared<FixedChannel>()),
                                  AccessEnvelopeBuilder(serviceNamespace()), AccessResponseParser()},
        sessions, std::make_shared<AuthDiagnostic>());
    const AuthResult result = wait(repository.signIn(u"ana"_s, password));
    QCOMPARE(result.failureKind, AuthFailureKind::credentialsRejected);
    // The password did go to the service.
    QVERIFY(service.requests().constFirst().body.contains(password.toUtf8()));

    const QString text = dialogText(QString());
    QCOMPARE(valueOf(text, u"Código"_s), u"ACCESS_REJECTED"_s);
    QVERIFY(!valueOf(text, u"Etapa"_s).isEmpty());
    QCOMPARE(valueOf(text, u"Categoria"_s), u"business"_s);
    // fromString() gives an invalid time unless the text matches this format, so the check covers
    // the layout and not just the presence of a time.
    QVERIFY(QDateTime::fromString(valueOf(text, u"Hora"_s), u"yyyy-MM-dd HH:mm:ss"_s).isValid());
    QVERIFY(!text.contains(password));
    // No session was passed to the dialog, so the line for it must be absent and not merely blank.
    QVERIFY(!text.contains(u"Sessão"_s));
}

void TestSupportDialogs::contractFailureOfALoad()
{
    GuideFixture fixture;
    // Page 2 answered to a request for page 1.
    fixture.answer(listPageReply(2, 25, 70));
    GuideListController controller(fixture.listRepositories(), fixture.store, nullptr);
    wait(controller.load(1));
    QCOMPARE(controller.failure(), MobFailureKind::contract);

    const QString text = dialogText(fixture.company->sessionId());
    QCOMPARE(valueOf(text, u"Etapa"_s), u"datasetParser"_s);
    QCOMPARE(valueOf(text, u"Categoria"_s), u"contract"_s);
    QCOMPARE(valueOf(text, u"Código"_s), u"MOB_DATASET_CONTRACT"_s);
    QCOMPARE(valueOf(text, u"Motivo"_s), u"paginationRequestMismatch"_s);
    QCOMPARE(valueOf(text, u"Estado HTTP"_s), u"200"_s);
    // Identifiers: the first eight characters only.
    QCOMPARE(valueOf(text, u"Sessão"_s), sessionA.first(8) + u"…"_s);
    QVERIFY(!text.contains(sessionA));
    static const QRegularExpression comIdField(u"ComId=\"([^\"]+)\""_s);
    // Read from the request that was sent, so the shortened value in the report can be traced to
    // the actual identifier.
    const QString comId = comIdField.match(fixture.lastRequest()).captured(1);
    // With eight characters or fewer the shortened form would contain the whole identifier, and
    // the last check could not hold.
    QVERIFY(comId.size() > 8);
    QCOMPARE(valueOf(text, u"Pedido"_s), comId.first(8) + u"…"_s);
    QVERIFY(!text.contains(comId));

    // The record itself goes with the list; the dialog still tells what it held.
    controller.dispose();
    QCOMPARE(valueOf(dialogText(QString()), u"Código"_s), u"MOB_DATASET_CONTRACT"_s);
}

void TestSupportDialogs::copiesWhatItShows()
{
    GuideFixture fixture;
    fixture.answer(QByteArray(), 503);
    GuideListController controller(fixture.listRepositories(), fixture.store, nullptr);
    wait(controller.load(1));

    DiagnosticsDialog dialog(fixture.company->sessionId());
    auto *report = dialog.findChild<QPlainTextEdit *>(u"diagnostic_text"_s);
    QVERIFY(report->isReadOnly());
    QCOMPARE(valueOf(report->toPlainText(), u"Código"_s), u"MOB_HTTP"_s);
    // Emptied first, so that a match afterwards can only come from the button.
    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog.findChild<QPushButton *>(u"copy_diagnostic"_s), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), report->toPlainText());
}

void TestSupportDialogs::menuOpensBothDialogs()
{
    QWidget window;
    auto *menuButton = new AppMenuButton(&window);
    window.show();
    // The button is never clicked here, so the menu is refreshed by hand before its entries are
    // looked up.
    menuButton->refreshMenu();
    for (const auto &[entry, dialogName] :
         {std::pair{u"diagnostics"_s, u"diagnostics_dialog"_s}, std::pair{u"about"_s, u"about_dialog"_s}}) {
        auto *action = menuButton->menu()->findChild<QAction *>(entry);
        QVERIFY2(action != nullptr, qPrintable(entry));
        action->trigger();
        // Found through the window, so the dialog has to be its descendant.
        QDialog *dialog = window.findChild<QDialog *>(dialogName);
        QVERIFY(dialog != nullptr && dialog->isVisible());
        // It does not hold up the window's event loop, and goes when closed.
        const QPointer<QDialog> shown(dialog);
        dialog->close();
        // Closing does not have to delete the dialog at once; the QPointer turns null when the
        // event loop has done so.
        QTRY_VERIFY(shown.isNull());
    }
}

void TestSupportDialogs::aboutNamesVersionServiceAndLicences()
{
    AboutDialog dialog;
    const auto text = [&dialog](const QString &name) {
        auto *label = dialog.findChild<Text *>(name);
        // A missing label reads as empty text, so the comparison fails without a null pointer
        // being followed.
        return label != nullptr ? label->text() : QString();
    };
    QCOMPARE(text(u"about_version"_s), u"Versão "_s + QString::fromUtf8(build::appVersion));
    QCOMPARE(text(u"about_service"_s), u"Serviço: "_s + QUrl(QString::fromUtf8(build::apiUrl)).host());
    // An address without a host would leave both sides of the comparison above equally empty, so
    // the host itself is checked too.
    QVERIFY(!QUrl(QString::fromUtf8(build::apiUrl)).host().isEmpty());
    QVERIFY(text(u"licence_qt"_s).contains(u"LGPL"_s));
    // qVersion() gives the version of the Qt library in use at run time.
    QVERIFY(text(u"licence_qt"_s).contains(QString::fromLatin1(qVersion())));
    QCOMPARE(text(u"licence_qcoro"_s), u"QCoro — MIT"_s);
    QVERIFY(text(u"licence_roboto"_s).contains(u"Apache"_s));
    QVERIFY(text(u"licence_material_icons"_s).contains(u"Apache"_s));
}

QTEST_MAIN(TestSupportDialogs)
#include "tst_support_dialogs.moc"
