#pragma once

#include "ui/widgets/disclosure_button.h"

namespace ventora {

class Glyph;
class Text;

// The heading of the filter panel: it opens and closes the filters, and tells which ones
// are in force.
class FilterSectionHeader final : public DisclosureButton {
public:
    explicit FilterSectionHeader(QWidget *parent);

    Text *summary() const { return _summary; }
    void refreshName();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Text *_title;
    Text *_summary;
    Glyph *_chevron;
};

} // namespace ventora
