/*
 * Describes the main window as constant tables built at compile time: the controls before the
 * radio buttons, one generated radio button per word list, then the remaining controls. These are
 * joined into kControls in creation order, alongside the menu items. FindControl and ChildrenOf
 * scan kControls by name or by parent. TabChain walks the table from the window downwards, sorting
 * each parent's focusable children by tab order and entering each container at the container's own
 * position. RadioButtons and CheckedDictionary reach the buttons through the same generated names
 * that RadioButtonOf stored.
 */
#include "window/FormDescription.h"

#include "search/Dictionaries.h"

#include <algorithm>
#include <stdexcept>

namespace zengero {

namespace {

using enum TControlKind;

// One radio button per word list, in the table's order, one below the
// other: "RadioButton1" selects the first list.
constexpr int kRadioButtonTop = 56;
constexpr int kRadioButtonPitch = 24;
// The layout's widths of the first buttons; a further list's spans the group.
constexpr int kRadioButtonWidths[] = {305, 313, 113};

// Each name is a zero-filled char array one byte longer than the longest name, so a trailing '\0'
// always remains and .data() reads as a C string. For index 11 the number is 12, which is written
// as '1' then '2', giving "RadioButton12".
constexpr auto kRadioButtonNames = [] {
    constexpr std::string_view stem = "RadioButton";
    static_assert(kDictionaries.size() < 100, "two digits name the radio buttons");
    std::array<std::array<char, stem.size() + 3>, kDictionaries.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t at = std::copy(stem.begin(), stem.end(), names[i].begin()) - names[i].begin();
        if (i + 1 >= 10)
            names[i][at++] = static_cast<char>('0' + (i + 1) / 10);
        names[i][at] = static_cast<char>('0' + (i + 1) % 10);
    }
    return names;
}();

// Button i sits at left 24, top 56 + 24·i, height 17, with tab order 1 + i among the window's
// children and Dictionary i. For i = 2 that gives top 104 and width 113; a list beyond the width
// table takes the first width.
constexpr TControlDescription RadioButtonOf(std::size_t dictionary)
{
    const int index = static_cast<int>(dictionary);
    const int width =
        dictionary < std::size(kRadioButtonWidths) ? kRadioButtonWidths[dictionary] : kRadioButtonWidths[0];
    return {std::string_view(kRadioButtonNames[dictionary].data()),
            RadioButton,
            "",
            {24, kRadioButtonTop + kRadioButtonPitch * index, width, 17},
            kDictionaries[dictionary].RadioCaption,
            1 + index,
            {},
            index};
}

constexpr TControlDescription SpinEditOf(std::string_view name, TBounds bounds, int tabOrder, TSpinRange range,
                                         std::string_view accessibleName)
{
    // Every spin edit lies in GroupBox1 and selects no word list (Dictionary -1). Its tab order
    // counts only among GroupBox1's children.
    return {name, SpinEdit, "GroupBox1", bounds, "", tabOrder, range, -1, accessibleName};
}

constexpr std::array kBeforeRadioButtons = {
    TControlDescription{
        "Label1", Label, "", {8, 8, 246, 13}, "Válaszd ki milyen nyelven szeretnél rímeket keresni:", kNoTabStop},
    TControlDescription{"Gauge1", Gauge, "", {184, 528, 161, 17}, "", kNoTabStop, {}, -1, "Keresés állapota"},
    TControlDescription{"GroupBox2", GroupBox, "", {8, 368, 337, 161}, "Találatok", 8},
    TControlDescription{"Panel1", Panel, "", {8, 304, 337, 57}, "", 7},
    TControlDescription{"Label2", Label, "Panel1", {8, 8, 149, 13}, "A keresett szó, vagy kifejezés:", kNoTabStop},
    TControlDescription{"Label7", Label, "Panel1", {208, 8, 3, 13}, "", kNoTabStop},
    TControlDescription{"Button1", Button, "Panel1", {208, 24, 115, 25}, "Keresd!", 0},
    TControlDescription{"RadioGroup1", RadioGroup, "", {8, 32, 337, 105}, "Szótár kiválasztása", 0},
};

// Edit1 comes after Panel1 in creation order and its bounds fall inside the panel's, so it is
// drawn over the panel while remaining a child of the window.
constexpr std::array kAfterRadioButtons = {
    TControlDescription{"Edit1", Edit, "", {16, 328, 185, 21}, "", 4, {}, -1, "A keresett szó, vagy kifejezés"},
    TControlDescription{"GroupBox1", GroupBox, "", {8, 144, 337, 153}, "Beálítások (ajánlott)", 5},
    TControlDescription{"Label3", Label, "GroupBox1", {16, 24, 117, 13}, "Szóvégi egyezés (betű):", kNoTabStop},
    SpinEditOf("SpinEdit1", {136, 24, 49, 22}, 0, {2, 20, 3}, "Szóvégi egyezés (betű)"),
    TControlDescription{"Label6", Label, "GroupBox1", {16, 56, 99, 13}, "Százalékos egyezés:", kNoTabStop},
    SpinEditOf("SpinEdit4", {136, 56, 49, 22}, 3, {0, 90, 10}, "Százalékos egyezés"),
    TControlDescription{"Label4", Label, "GroupBox1", {16, 88, 90, 13}, "Minimum szóhossz:", kNoTabStop},
    SpinEditOf("SpinEdit2", {136, 88, 49, 22}, 1, {3, 50, 3}, "Minimum szóhossz"),
    TControlDescription{"Label5", Label, "GroupBox1", {16, 120, 94, 13}, "Maximum szóhossz:", kNoTabStop},
    SpinEditOf("SpinEdit3", {136, 120, 49, 22}, 2, {3, 50, 50}, "Maximum szóhossz"),
    TControlDescription{"Image1", Picture, "GroupBox1", {208, 8, 121, 137}, "", kNoTabStop},
    TControlDescription{"ListBox1", ListBox, "", {16, 384, 321, 137}, "", 6, {}, -1, "Találatok"},
    TControlDescription{"Button2", Button, "", {8, 528, 161, 17}, "A találati lista mentése", 9},
};

// The radio buttons are placed right after RadioGroup1, the last of kBeforeRadioButtons. Being
// children of the window created after the group frame, they are drawn over it.
constexpr auto kControls = [] {
    std::array<TControlDescription, kBeforeRadioButtons.size() + kDictionaries.size() + kAfterRadioButtons.size()>
        controls{};
    auto at = std::copy(kBeforeRadioButtons.begin(), kBeforeRadioButtons.end(), controls.begin());
    for (std::size_t i = 0; i < kDictionaries.size(); ++i)
        *at++ = RadioButtonOf(i);
    std::copy(kAfterRadioButtons.begin(), kAfterRadioButtons.end(), at);
    return controls;
}();

// Each access key occurs in its own caption, so MarkedCaption finds a letter to mark.
constexpr std::array kMenuItems = {
    TMenuItemDescription{"Kilps1", "Kilépés", 'K'},
    TMenuItemDescription{"Nvjegy1", "Névjegy", 'N'},
};

// Containers pass the focus on to their children; the radio group is a
// titled frame only.
bool TakesFocus(const TControlDescription &control)
{
    // Radio groups, group boxes and panels are left out of the chain, but AppendTabChain still
    // descends into them, so their children take the container's place.
    return control.TabOrder != kNoTabStop && control.Kind != RadioGroup && control.Kind != GroupBox
           && control.Kind != Panel;
}

void AppendTabChain(std::string_view parent, std::vector<const TControlDescription *> &chain)
{
    std::vector<const TControlDescription *> children = ChildrenOf(parent);
    // Children without a tab stop are dropped before the recursion, so the children of such a
    // control are never visited.
    std::erase_if(children, [](const TControlDescription *c) { return c->TabOrder == kNoTabStop; });
    // stable_sort keeps creation order among children with equal tab orders.
    std::stable_sort(children.begin(), children.end(), [](const TControlDescription *a, const TControlDescription *b) {
        return a->TabOrder < b->TabOrder;
    });
    for (const TControlDescription *child : children) {
        if (TakesFocus(*child))
            chain.push_back(child);
        // Depth first: a container's children follow at the container's position, before its next
        // sibling. For example, GroupBox1 (5) puts SpinEdit1, SpinEdit2, SpinEdit3 and SpinEdit4
        // (0 to 3) between Edit1 (4) and ListBox1 (6).
        AppendTabChain(child->Name, chain);
    }
}

} // namespace

std::span<const TControlDescription> FormControls()
{
    return kControls;
}

std::span<const TMenuItemDescription> MenuItems()
{
    return kMenuItems;
}

const TControlDescription &FindControl(std::string_view name)
{
    // Linear scan of kControls; a name absent from the table throws std::out_of_range instead of
    // returning a sentinel.
    for (const TControlDescription &control : kControls)
        if (control.Name == name)
            return control;
    throw std::out_of_range("no control named " + std::string(name));
}

std::vector<const TControlDescription *> ChildrenOf(std::string_view parent)
{
    std::vector<const TControlDescription *> children;
    // Parent is matched exactly, so "" yields the window's direct children, the radio buttons
    // included.
    for (const TControlDescription &control : kControls)
        if (control.Parent == parent)
            children.push_back(&control);
    return children;
}

std::vector<const TControlDescription *> TabChain()
{
    std::vector<const TControlDescription *> chain;
    AppendTabChain("", chain);
    return chain;
}

std::vector<const TControlDescription *> RadioButtons()
{
    std::vector<const TControlDescription *> buttons;
    for (std::size_t i = 0; i < kDictionaries.size(); ++i)
        buttons.push_back(&FindControl(kRadioButtonNames[i].data()));
    return buttons;
}

int CheckedDictionary(const std::function<bool(std::string_view name)> &isChecked)
{
    // The first checked button in table order wins.
    for (const TControlDescription *button : RadioButtons())
        if (isChecked(button->Name))
            return button->Dictionary;
    return kDefaultDictionary;
}

std::string MarkedCaption(const TMenuItemDescription &item)
{
    std::string caption(item.Caption);
    // find takes the first occurrence, case-sensitively, and a key absent from the caption leaves
    // it unmarked. For "Kilépés" with 'K' the result is "&Kilépés".
    const auto at = caption.find(item.AccessKey);
    if (at != std::string::npos)
        caption.insert(at, 1, '&');
    return caption;
}

} // namespace zengero
