#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPrinter;

namespace ventora {

class GuideDetail;

// What a guide's printed page holds: the detail as the screen shows it, the company and the
// operational context it was consulted in (named as the screens' line under the title names
// it: the profile and the context's own name, which tells two contexts of one profile apart),
// and the moment it was printed.
struct GuideDocumentContent {
    std::shared_ptr<const GuideDetail> detail;
    QString company;     // the company's name as received; left out when empty
    QString context;     // the context's profile label, a source text; left out when empty
    QString contextName; // the service's name for the context (a fleet, a site), as received
    QDateTime printedAt; // local wall-clock time
};

// The guide's number as the screen shows it: the official number, or "Guia local" in the
// language in force. The PDF's title.
QString guideDocumentNumber(const GuideDetail &detail);
// The name a saved or printed document is proposed under, without its suffix: the official
// number, or "Guia local" and the guide's identifier (when known) so that two local guides
// differ; in the language in force, with what a file name cannot hold made "-".
QString guideDocumentFileName(const GuideDetail &detail, qint64 guideId);
// The application, as the creator of what it prints.
QString guideDocumentCreator();
// The title of the document: "Guia" and the official number, or "Guia local"; in the
// language in force.
QString guideDocumentTitle(const GuideDetail &detail);

// Lays the document out on the pages of `device` and paints it, in the language in force: the
// title, the company, the context, the printed moment, the screen's sections with its labels,
// values and formats, and the screen's closing line. No line is cut between two pages, and
// every page carries "n / m" and the screen's line saying that the data is local and
// read-only. Returns the number of pages painted; 0 when the device cannot be painted on.
int paintGuideDocument(QPagedPaintDevice &device, const GuideDocumentContent &content);

// Gives a printer that the user set up in the print dialog the document's own margins, those of
// its PDF, on whatever paper was chosen there: the platform's are often inside a printer's
// unprintable border. False when the printer does not take them.
bool useGuideDocumentMargins(QPrinter &printer);

// Writes the document as a PDF to `path`, which appears only once complete; its title is the
// guide's number and its creator the application. Returns nothing once written, otherwise
// the reason when one is known (it may be empty).
std::optional<QString> writeGuidePdf(const QString &path, const GuideDocumentContent &content);

} // namespace ventora
