#include "ui/widgets/field_feedback.h"

#include "ui/theme/style_properties.h"
#include "ui/widgets/text.h"

#include <QLineEdit>

namespace ventora {

Text *errorLabel(const QString &objectName, SettingsController &settings, QWidget *parent)
{
    auto *label = new Text(QString(), settings, parent);
    label->setObjectName(objectName);
    label->setProperty(style_properties::role, style_properties::error);
    label->setWordWrap(true);
    label->hide();
    return label;
}

void setInvalid(QLineEdit *field, bool invalid)
{
    if (field->property(style_properties::invalid).toBool() == invalid) {
        return;
    }
    // The style draws the field's border from the property when it paints.
    field->setProperty(style_properties::invalid, invalid);
    field->update();
}

} // namespace ventora
