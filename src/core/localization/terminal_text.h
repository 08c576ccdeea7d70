#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace ventora {

// One entry of a section of --help: what is typed, and the European Portuguese source of
// what it does.
using HelpEntry = std::pair<QString, QString>;

// A section of a program's --help in the language with `languageCode`: the title followed
// by a colon, then one entry a line, their meanings aligned in a second column.
QString helpSection(const QString &title, const QList<HelpEntry> &entries, const QString &languageCode);

// What a program answers to --version: its name and the build's version,
// "ventora-cli 1.1.2+4", and a line break.
QString versionLine(const QString &program);

} // namespace ventora
