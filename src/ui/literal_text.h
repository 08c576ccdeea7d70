#pragma once

#include <QString>

namespace ventora {

// `text` for a button or menu entry that must show it as it is: an "&" in it (a company
// name such as "Silva & Filhos") is drawn, not read as the mark of a shortcut letter.
QString literalActionText(const QString &text);

} // namespace ventora
