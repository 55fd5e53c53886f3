#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The main window as data: every control with its kind, parent, place, size,
// caption and tab order, and the window's own settings. Each toolkit builds
// its window from this description, so both windows keep one layout.
namespace zengero {

enum class TControlKind {
    Label,
    RadioGroup,
    RadioButton,
    GroupBox,
    SpinEdit,
    Picture,
    Panel,
    Edit,
    Button,
    ListBox,
    Gauge
};

struct TBounds {
    int Left;
    int Top;
    int Width;
    int Height;
    friend constexpr bool operator==(const TBounds &, const TBounds &) = default;
};

// The range and starting value of a numeric box.
struct TSpinRange {
    std::int32_t MinValue;
    std::int32_t MaxValue;
    std::int32_t Value;
};

inline constexpr int kNoTabStop = -1;

struct TControlDescription {
    std::string_view Name;
    TControlKind Kind;
    // Empty for a child of the window itself.
    std::string_view Parent;
    // Relative to the parent's top-left corner; for the window's children
    // that is the client area's, below the menu bar.
    TBounds Bounds;
    // UTF-8; for a radio button the caption of its word list.
    std::string_view Caption;
    // Among the children of the same parent; kNoTabStop for controls that
    // never take the focus.
    int TabOrder;
    TSpinRange Spin{};
    // Which word list a radio button selects: an index into kDictionaries.
    int Dictionary = -1;
    // The name assistive technologies give the control: the caption of the
    // label beside it, without its colon, or for the gauge, which has no
    // label, a name of its own. It binds no access key.
    std::string_view AccessibleName{};
};

struct TMenuItemDescription {
    std::string_view Name;
    std::string_view Caption;
    // The letter of the caption that Alt chooses the item with.
    char AccessKey;
};

struct TFontDescription {
    std::string_view Family;
    // Character height at 96 dots per inch: 8 points.
    int PixelHeight;
    int PointSize;
};

// The window's settings. Position and outer size are screen pixels and
// include the frame, the caption bar and the menu bar.
inline constexpr TBounds kWindowBounds{501, 103, 369, 609};
// The extent of the layout in the client area: a smaller window scrolls.
inline constexpr int kClientWidth = 345;
inline constexpr int kClientHeight = 545;
inline constexpr TFontDescription kWindowFont{"Tahoma", 11, 8};
// The layout is made for this screen resolution and this text line height;
// elsewhere font, positions and sizes scale in proportion.
inline constexpr int kDesignDpi = 96;
inline constexpr int kDesignLineHeight = 13;

// Every control in creation order: among siblings a later control lies above
// an earlier one, so frames come before the controls drawn over them. A
// container comes before its children.
std::span<const TControlDescription> FormControls();

// The menu bar's items, left to right.
std::span<const TMenuItemDescription> MenuItems();

const TControlDescription &FindControl(std::string_view name);

// The children of a parent ("" for the window) in creation order.
std::vector<const TControlDescription *> ChildrenOf(std::string_view parent);

// The order in which Tab visits the controls that take the focus, containers
// entered in their own tab order: radio buttons, Edit1, the four spin edits,
// ListBox1, Button1, Button2.
std::vector<const TControlDescription *> TabChain();

// The radio buttons, one per row of kDictionaries, in the table's order.
std::vector<const TControlDescription *> RadioButtons();

// The word list whose radio button is checked, asking the window by the
// buttons' names; the default list when none is.
int CheckedDictionary(const std::function<bool(std::string_view name)> &isChecked);

// The caption with the access key marked by '&' before its letter.
std::string MarkedCaption(const TMenuItemDescription &item);

} // namespace zengero
