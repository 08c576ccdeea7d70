/*
 * Runs a local HTTPS service that answers on one path with XML built over sample data. Startup
 * goes from the options through certificate, key and catalogs, and a failure on the way ends with
 * a message on stderr and exit status 2. After that the event loop drives everything: the HTTP
 * server passes each accepted request to a handler, which checks the path and forwards it to the
 * service.
 */
#include "build_config.h"
#include "sim_catalog.h"
#include "sim_http_server.h"
#include "sim_options.h"
#include "sim_sample_data.h"
#include "sim_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <cstdio>
#include <stdexcept>

using namespace ventora::sim;

namespace {

// Only prints and hands back the exit status, so the caller must return the result to end the
// program.
int stop(const QString &message)
{
    std::fprintf(stderr, "ventora-sim: %s\n", message.toLocal8Bit().constData());
    return 2;
}

// Throws when the file can't be opened, which main() turns into a message and status 2.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    }
    return file.readAll();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ventora-sim"));

    SimOptions options;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    std::unique_ptr<SimSampleData> data;
    try {
        options = parseSimOptions(QCoreApplication::arguments());
        // Help is a success: it goes to stdout with status 0, before any file is read.
        if (!options.helpText.isEmpty()) {
            std::fputs(options.helpText.toLocal8Bit().constData(), stdout);
            return 0;
        }
        // The certificate file may carry the chain after the server certificate.
        const QList<QSslCertificate> chain =
            QSslCertificate::fromData(readFile(options.certificateFile), QSsl::Pem);
        if (chain.isEmpty()) {
            return stop(QStringLiteral("no PEM certificate in %1").arg(options.certificateFile));
        }
        const QByteArray keyData = readFile(options.keyFile);
        // QSslKey must be told the algorithm beforehand and is null when the data doesn't fit, so
        // RSA is tried first and EC second.
        QSslKey key(keyData, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
        if (key.isNull()) {
            key = QSslKey(keyData, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
        }
        if (key.isNull()) {
            return stop(QStringLiteral("no unencrypted RSA or EC private key in %1").arg(options.keyFile));
        }
        tls.setLocalCertificateChain(chain);
        tls.setPrivateKey(key);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        data = std::make_unique<SimSampleData>(SimCatalog::load(options.dataDirectory));
    } catch (const std::exception &error) {
        return stop(QString::fromLocal8Bit(error.what()));
    }

    SimService service(*data, {QString::fromUtf8(ventora::build::serviceNamespace), options.idleSeconds,
                               options.datasetShape});
    const QByteArray endpointPath = options.endpointPath.toUtf8();
    // The handler holds references to `service` and `endpointPath`. Both are declared before the
    // server, so they are destroyed after it. The path is compared byte for byte, so a query
    // string after it gives 404.
    SimHttpServer server(tls, [&service, &endpointPath](const SimHttpRequest &request) -> SimHttpResponse {
        if (request.path != endpointPath) {
            return {404, "text/plain; charset=utf-8", "Not found\n"};
        }
        const SimHttpReply reply = service.handle(request.contentType, request.soapAction, request.body);
        return {reply.status, "text/xml; charset=utf-8", reply.body};
    });
    // Port 0 lets the system pick a free port; a result of 0 means that listening failed.
    const quint16 port = server.listen(options.port);
    if (port == 0) {
        return stop(
            QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(options.port).arg(server.errorString()));
    }
    // The first line is for scripts and tests: the port actually chosen.
    std::printf("port=%u\n", static_cast<unsigned>(port));
    std::printf("endpoint=https://127.0.0.1:%u%s\n", static_cast<unsigned>(port), endpointPath.constData());
    // Output to a pipe is buffered, and exec() blocks, so without the flush a waiting script would
    // not see the port.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
