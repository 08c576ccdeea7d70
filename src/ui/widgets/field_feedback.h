#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace ventora {

class SettingsController;
class Text;

// What a form shows of a field whose value it refuses: an error line under the field,
// hidden until there is an error to say, and the field's invalid look.
Text *errorLabel(const QString &objectName, SettingsController &settings, QWidget *parent);
void setInvalid(QLineEdit *field, bool invalid);

} // namespace ventora
