#include "ui/widgets/secret_field.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ventora {

SecretField::SecretField(QWidget *parent) : QLineEdit(parent)
{
    // A copy asked for by other means (a context menu's action, a call) is taken back too.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &SecretField::keepToItself);
}

bool SecretField::event(QEvent *event)
{
    // Qt's line edit hands its selection over within the key, mouse or menu event that
    // made it; taken back before the event loop runs again, no other program can ask
    // for it meanwhile.
    const bool handled = QLineEdit::event(event);
    keepToItself();
    return handled;
}

void SecretField::keepToItself()
{
    const QString selected = selectedText();
    if (selected.isEmpty()) {
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Selection, QClipboard::Clipboard}) {
        if ((mode != QClipboard::Selection || clipboard->supportsSelection()) && clipboard->text(mode) == selected) {
            clipboard->clear(mode);
        }
    }
}

} // namespace ventora
