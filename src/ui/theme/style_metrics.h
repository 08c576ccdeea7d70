#pragma once

// The sizes of the controls the style draws, in device-independent pixels.
namespace ventora::style_metrics {

// Every filled, outlined and tonal button is this tall; text buttons are shorter. Both
// keep room for the focus border, so that no button grows when it takes the focus.
inline constexpr int buttonHeight = 52;
inline constexpr int textButtonHeight = 40;
inline constexpr int buttonRadius = 16;
inline constexpr int buttonPadding = 20;
inline constexpr int textButtonPadding = 12;
inline constexpr int outlinedButtonMinimumWidth = 48;

// The border every control shows, and the thicker one of focus or a wrong value.
inline constexpr int border = 1;
inline constexpr int focusBorder = 2;

inline constexpr int fieldHeight = 50;
inline constexpr int fieldRadius = 16;
inline constexpr int fieldPadding = 12;
// The drop-down arrow of a combo box: its glyph and the room it takes on the right.
inline constexpr int comboArrowSize = 24;
inline constexpr int comboArrowWidth = 36;

inline constexpr int cardRadius = 16;
inline constexpr int inverseRadius = 8;
inline constexpr int pillRadius = 8;

inline constexpr int checkBoxSize = 20;
inline constexpr int checkBoxRadius = 3;

// Around a tool button's icon, which it centres: 8 px on each side and 3 px more across
// and down, so that the title bars hold their 24 px icons in 43 px.
inline constexpr int toolButtonPadding = 8;
inline constexpr int toolButtonExtra = 3;

inline constexpr int menuVerticalMargin = 4;
inline constexpr int menuItemVerticalPadding = 8;
inline constexpr int menuItemLeftPadding = 32;
inline constexpr int menuItemRightPadding = 24;
inline constexpr int menuCheckLeft = 8;
// The room a menu with checkable entries keeps for the check before every caption.
inline constexpr int menuCheckRoom = 15;

inline constexpr int progressBarHeight = 4;

inline constexpr int toolTipPadding = 4;

// The opacity of a hovered control's veil, and of a disabled control's fill and text.
inline constexpr float hoverOpacity = 0.08F;
inline constexpr float disabledFillOpacity = 0.12F;
inline constexpr float disabledTextOpacity = 0.38F;

} // namespace ventora::style_metrics
