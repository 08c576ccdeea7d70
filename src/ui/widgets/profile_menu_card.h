#pragma once

#include "core/session/authorized_context.h"

#include <QAbstractButton>
#include <QColor>
#include <functional>
#include <optional>

class QLabel;

namespace ventora {

class Glyph;
class Text;

struct ProfileMenuCardOptions {
    std::optional<QString> subtitle;
    // The accent of this profile in the theme in force, or the primary colour.
    std::optional<AuthorizedProfile> accentProfile;
    bool highlighted = false;
    // A short third line under the subtitle (subtitle variant only).
    std::optional<QString> detail = std::nullopt;
    // The detail is data from the service (a context's description), shown as sent.
    bool detailIsData = false;
    // The title is data from the service (a company name), shown as it is, untranslated.
    bool titleIsData = false;
    // In place of the chevron or arrow at the end.
    std::optional<char32_t> trailingIcon = std::nullopt;
};

// A card that opens one entry of a menu. Plain (no subtitle): the icon in the primary
// colour, the title and a chevron. With a subtitle: a flat bordered card with an icon
// tile, the title in bold above the subtitle, and a forward arrow; `highlighted`
// makes it larger with a border of the accent; `detail` adds a small line below.
class ProfileMenuCard : public QAbstractButton {
    Q_OBJECT

public:
    using Options = ProfileMenuCardOptions;

    ProfileMenuCard(const QString &title, char32_t icon, std::function<void()> onTap, Options options = {},
                    QWidget *parent = nullptr);

    bool hasSubtitle() const { return _options.subtitle.has_value(); }
    bool highlighted() const { return _options.highlighted; }
    // The colour of the border now drawn.
    QColor borderColor() const;
    // The accent of the theme now in force.
    QColor accentColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    Options _options;
    char32_t _icon;
    Glyph *_tile = nullptr;
    Glyph *_leading;
    Text *_title;
    Text *_subtitle = nullptr;
    Text *_detail = nullptr;
    Glyph *_trailing;
};

} // namespace ventora
