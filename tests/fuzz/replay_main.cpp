// The fuzz target as a plain program, for the ordinary build: every file of the folders
// named on the command line goes through the target once, in name order. A fault aborts
// the run as it would a fuzzing run; a missing folder or nothing at all to replay fails
// it too, so a test cannot pass by reading nothing.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv)
{
    int replayed = 0;
    for (int argument = 1; argument < argc; ++argument) {
        const QDir folder(QString::fromLocal8Bit(argv[argument]));
        if (!folder.exists()) {
            std::fprintf(stderr, "no such folder: %s\n", argv[argument]);
            return 1;
        }
        for (const QFileInfo &entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
            QFile file(entry.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(entry.filePath()));
                return 1;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()),
                                   static_cast<std::size_t>(input.size()));
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "nothing to replay\n");
        return 1;
    }
    std::printf("replayed %d inputs\n", replayed);
    return 0;
}
