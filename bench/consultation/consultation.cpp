// The memory and the screens of a whole consultation: the application's window as main
// builds it, signed in to the local stand-in service over TLS and driven through its
// controls by their names, as a user would: sign-in, a company, the producer context,
// four pages of 25 guides and one guide's detail. When the detail is shown it prints the
// peak resident set size the process reached, "peak_kib=<n>"; a step that does not come
// within its time prints what was awaited and ends with status 1.
//
// With "--screens [runs]" it runs the consultation that many times (5 unless told), each
// in a process of its own so that every sign-in is the first exchange of its process, and
// prints the median of each step as "screen_<step>_ms=": the time from the click (or the
// change of setting) to the new screen grabbed whole. After the detail those runs go back
// to the list of 25 guides and switch the language and the theme there, and resize the
// window. Each run also times the TLS settings of an exchange in a process of its own
// ("trust_<case>_ms=", see printTrust).

#include "core/net/exchange_tls.h"
#include "core/settings/settings_controller.h"
#include "support/sim_process.h"
#include "ui/navigator.h"
#include "window_driver.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

using namespace ventora;

namespace {

constexpr int guidePages = 4;
constexpr int pageSize = 25;

class Consultation {
public:
    // Only a `timed` consultation grabs its screens: the pictures would count in its memory.
    Consultation(WindowDriver &window, bool timed) : _window(window), _timed(timed) {}

    // Runs the whole consultation; the step that failed, or an empty text.
    QString run()
    {
        _window.find<QLineEdit>(QStringLiteral("login_username"))->setText(QStringLiteral("ana.silva"));
        _window.find<QLineEdit>(QStringLiteral("login_password"))->setText(QStringLiteral("Ventora#2024"));
        if (!step("entrar", QStringLiteral("login_submit"), onRoute(QStringLiteral("/companies")))) {
            return QStringLiteral("the companies after signing in");
        }
        if (!step("company", QStringLiteral("company_RECIVALE"),
                  onRoute(QStringLiteral("/authorization/contexts")))) {
            return QStringLiteral("the contexts of RECIVALE");
        }
        if (!_window.chooseProducer() ||
            !step("ver_guias", QStringLiteral("my_guides"), onRoute(QStringLiteral("/producer/guides")))) {
            return QStringLiteral("the producer's guide list");
        }
        for (int pageNumber = 1; pageNumber <= guidePages; ++pageNumber) {
            const QString before = _window.firstGuide();
            const bool first = pageNumber == 1;
            if (!step(first ? "carregar_guias" : "proxima",
                      first ? QStringLiteral("load_guides") : QStringLiteral("next_guides"),
                      [this, before] { return guidesShown() && _window.firstGuide() != before; })) {
                return QStringLiteral("page %1 of the guides").arg(pageNumber);
            }
        }
        QElapsedTimer timer;
        timer.start();
        if (!_window.openGuide(0)) {
            return QStringLiteral("the detail of the first guide");
        }
        grabbed("detail", timer);
        // The detail painted before the figure is taken.
        QCoreApplication::processEvents();
        return {};
    }

    // Back on the list of 25 guides: a change of language, then of theme, and a wider
    // then narrower window, each grabbed whole; the step that failed, or an empty text.
    QString changeSettings()
    {
        _window.back();
        if (!WindowDriver::waitFor(
                [this] { return _window.route() == QStringLiteral("/producer/guides") && guidesShown(); })) {
            return QStringLiteral("the guide list again");
        }
        SettingsController &settings = SettingsController::instance();
        if (!setting(
                "theme", [&settings] { return settings.setTheme(ThemeMode::light); }, false) ||
            !setting("language", [&settings] { return settings.setLanguage(QStringLiteral("en")); }) ||
            !setting("language", [&settings] { return settings.setLanguage(QStringLiteral("pt-PT")); }) ||
            !setting("theme", [&settings] { return settings.setTheme(ThemeMode::dark); }) ||
            !setting("theme", [&settings] { return settings.setTheme(ThemeMode::light); })) {
            return QStringLiteral("a change of setting saved");
        }
        for (const QSize &size : {QSize(1280, 800), QSize(1024, 720)}) {
            QElapsedTimer timer;
            timer.start();
            _window.shell().resize(size);
            QCoreApplication::processEvents();
            grabbed("resize", timer);
        }
        return {};
    }

    const QMap<QString, std::vector<double>> &samples() const { return _samples; }

private:
    std::function<bool()> onRoute(const QString &name) const
    {
        return [this, name] {
            return _window.route() == name;
        };
    }
    bool guidesShown() const
    {
        const auto *loaded = _window.find(QStringLiteral("load_guides"));
        return loaded != nullptr && loaded->isEnabled() && _window.guideList() != nullptr &&
               _window.guideList()->model()->rowCount() == pageSize;
    }
    // The window grabbed whole, and the time since `timer` started kept as `name`.
    void grabbed(const char *name, const QElapsedTimer &timer)
    {
        if (!_timed) {
            return;
        }
        const QPixmap screen = _window.shell().grab();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!screen.isNull()) {
            _samples[QString::fromLatin1(name)].push_back(ms);
        }
    }
    // Clicks the control `name` of the page shown once it is there and enabled, and times
    // it as `step` up to `done` and the window grabbed.
    bool step(const char *stepName, const QString &name, const std::function<bool()> &done)
    {
        QAbstractButton *button = nullptr;
        if (!WindowDriver::waitFor([this, &name, &button] {
                button = _window.find(name);
                return button != nullptr && button->isEnabled() && button->isVisible();
            })) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        button->click();
        if (!WindowDriver::waitFor(done)) {
            return false;
        }
        grabbed(stepName, timer);
        return true;
    }
    // Changes a setting through `change`, timed as `name` when `timed`, up to the window
    // grabbed after the events the change posted; false when the setting was not saved.
    bool setting(const char *name, const std::function<QCoro::Task<void>()> &change, bool timed = true)
    {
        QElapsedTimer timer;
        timer.start();
        QCoro::Task<void> saving = change();
        QCoreApplication::processEvents();
        if (timed) {
            grabbed(name, timer);
        }
        return WindowDriver::waitFor([&saving] { return saving.isReady(); });
    }

    WindowDriver &_window;
    bool _timed;
    QMap<QString, std::vector<double>> _samples;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The TLS settings of an exchange's socket, each first made in this process:
// "production", without an extra anchor (this one also starts Qt's TLS backend);
// "first_exchange", the first with the stand-in's anchor beside the system's, which Qt
// looks up during the handshake; "next_exchange", the median of the ones after. Printed
// as the screens are, "<name>=<ms>".
void printTrust()
{
    const auto timed = [](const QList<QSslCertificate> &extra) {
        QElapsedTimer timer;
        timer.start();
        QSslSocket socket;
        setUpExchangeTls(socket, extra);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    std::printf("trust_production=%.3f\n", timed({}));
    // Read after that first one, for reading a certificate starts the backend too.
    const QList<QSslCertificate> standIn = SimProcess::caCertificates();
    std::printf("trust_first_exchange=%.3f\n", timed(standIn));
    std::vector<double> next;
    for (int exchange = 0; exchange < 21; ++exchange) {
        next.push_back(timed(standIn));
    }
    std::sort(next.begin(), next.end());
    std::printf("trust_next_exchange=%.3f\n", next[next.size() / 2]);
}

// Runs the timed consultation `runs` times, each in a process of its own, and prints the
// median of every step over all of them.
int printScreens(int runs)
{
    QMap<QString, std::vector<double>> samples;
    for (int run = 0; run < runs; ++run) {
        for (const QString &mode : {QStringLiteral("--timed"), QStringLiteral("--trust")}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {mode});
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
                child.exitCode() != 0) {
                std::fprintf(stderr, "a timed consultation did not reach its end\n");
                return 1;
            }
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split('=');
                if (parts.size() == 2) {
                    samples[QString::fromLatin1(parts.at(0))].push_back(parts.at(1).toDouble());
                }
            }
        }
    }
    std::printf("screen_runs=%d\n", runs);
    for (auto step = samples.cbegin(); step != samples.cend(); ++step) {
        if (step.key().startsWith(QLatin1String("trust_"))) {
            std::printf("%s_ms=%.3f\n", qPrintable(step.key()), median(step.value()));
        } else {
            std::printf("screen_%s_ms=%.1f\n", qPrintable(step.key()), median(step.value()));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The settings of whoever runs it are neither read nor changed.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) {
        std::fprintf(stderr, "no folder for the settings\n");
        return 1;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (mode != QLatin1String("--screens")) {
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    }
    QApplication application(argc, argv);
    if (mode == QLatin1String("--screens")) {
        return printScreens(argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5);
    }
    if (mode == QLatin1String("--trust")) {
        printTrust();
        return 0;
    }
    SimWindow session;
    if (!session.start()) {
        return 1;
    }
    Consultation consultation(session.window(), mode == QLatin1String("--timed"));
    QString failed = consultation.run();
    if (failed.isEmpty() && mode == QLatin1String("--timed")) {
        failed = consultation.changeSettings();
    }
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "did not see %s\n", qPrintable(failed));
        return 1;
    }
    if (mode == QLatin1String("--timed")) {
        const auto &samples = consultation.samples();
        for (auto step = samples.cbegin(); step != samples.cend(); ++step) {
            for (const double ms : step.value()) {
                std::printf("%s=%.3f\n", qPrintable(step.key()), ms);
            }
        }
        return 0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_kib=%ld\n", usage.ru_maxrss);
    return 0;
}
