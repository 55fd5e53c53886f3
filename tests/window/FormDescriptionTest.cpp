/*
 * Checks the window's control description against tables written out here and against rules it
 * must keep: each control's fields and spin ranges, the tab chain, the creation order, unique
 * names with parents first, the layout bounds, and the tie between radio buttons and the
 * dictionary table. Names turns control lists into name lists that compare and print in one
 * expectation, and GroupedCount spells a count the way the radio captions do.
 */
#include "os/ProgramDirectory.h"
#include "search/Dictionaries.h"
#include "window/FormDescription.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using namespace zengero;

namespace {

// Keeps the controls' order, so a whole sequence is compared at once and a failure prints every
// name.
std::vector<std::string> Names(const std::vector<const TControlDescription *> &controls)
{
    std::vector<std::string> names;
    for (const TControlDescription *control : controls)
        names.emplace_back(control->Name);
    return names;
}

// "33 600": the nominal count as the radio captions group it.
std::string GroupedCount(std::int32_t count)
{
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before each digit that starts a group of three counted from the right:
        // "33600" has five digits, so index 2 gets one, giving "33 600"; "105300" gets one before
        // index 3.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

// The window's control table, the one place outside the description where
// its numbers are written; the windows' suites test what they build
// against the description.
TEST(FormDescription, ControlsAreThoseOfTheControlTable)
{
    using enum TControlKind;
    // Parent "" means the window itself; TabOrder counts within the parent, so SpinEdit1 in
    // GroupBox1 and Button1 in Panel1 both hold 0, and kNoTabStop marks the controls left out of
    // the tab chain.
    const struct {
        const char *Name;
        TControlKind Kind;
        const char *Parent;
        TBounds Bounds;
        const char *Caption;
        int TabOrder;
    } table[] = {
        {"Label1", Label, "", {8, 8, 246, 13}, "Válaszd ki milyen nyelven szeretnél rímeket keresni:", kNoTabStop},
        {"RadioGroup1", RadioGroup, "", {8, 32, 337, 105}, "Szótár kiválasztása", 0},
        {"RadioButton1", RadioButton, "", {24, 56, 305, 17}, "Magyar (33 600 szó)", 1},
        {"RadioButton2",
         RadioButton,
         "",
         {24, 80, 313, 17},
         "Kiterjesztett magyar  (szóvégi ragokkal együtt 105 300 szó)",
         2},
        {"RadioButton3", RadioButton, "", {24, 104, 113, 17}, "Angol (192 700 szó)", 3},
        {"GroupBox1", GroupBox, "", {8, 144, 337, 153}, "Beálítások (ajánlott)", 5},
        {"Label3", Label, "GroupBox1", {16, 24, 117, 13}, "Szóvégi egyezés (betű):", kNoTabStop},
        {"SpinEdit1", SpinEdit, "GroupBox1", {136, 24, 49, 22}, "", 0},
        {"Label6", Label, "GroupBox1", {16, 56, 99, 13}, "Százalékos egyezés:", kNoTabStop},
        {"SpinEdit4", SpinEdit, "GroupBox1", {136, 56, 49, 22}, "", 3},
        {"Label4", Label, "GroupBox1", {16, 88, 90, 13}, "Minimum szóhossz:", kNoTabStop},
        {"SpinEdit2", SpinEdit, "GroupBox1", {136, 88, 49, 22}, "", 1},
        {"Label5", Label, "GroupBox1", {16, 120, 94, 13}, "Maximum szóhossz:", kNoTabStop},
        {"SpinEdit3", SpinEdit, "GroupBox1", {136, 120, 49, 22}, "", 2},
        {"Image1", Picture, "GroupBox1", {208, 8, 121, 137}, "", kNoTabStop},
        {"Panel1", Panel, "", {8, 304, 337, 57}, "", 7},
        {"Label2", Label, "Panel1", {8, 8, 149, 13}, "A keresett szó, vagy kifejezés:", kNoTabStop},
        {"Label7", Label, "Panel1", {208, 8, 3, 13}, "", kNoTabStop},
        {"Edit1", Edit, "", {16, 328, 185, 21}, "", 4},
        {"Button1", Button, "Panel1", {208, 24, 115, 25}, "Keresd!", 0},
        {"GroupBox2", GroupBox, "", {8, 368, 337, 161}, "Találatok", 8},
        {"ListBox1", ListBox, "", {16, 384, 321, 137}, "", 6},
        {"Button2", Button, "", {8, 528, 161, 17}, "A találati lista mentése", 9},
        {"Gauge1", Gauge, "", {184, 528, 161, 17}, "", kNoTabStop},
    };
    // The loop only looks up the table's names, so this size check is what catches a described
    // control that the table lacks.
    ASSERT_EQ(FormControls().size(), std::size(table));
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        const TControlDescription &control = FindControl(row.Name);
        EXPECT_EQ(control.Kind, row.Kind);
        EXPECT_EQ(control.Parent, row.Parent);
        EXPECT_EQ(control.Bounds, row.Bounds);
        EXPECT_EQ(control.Caption, row.Caption);
        EXPECT_EQ(control.TabOrder, row.TabOrder);
    }
    // Minimum, maximum and value of each spin box; SpinEdit3's value sits at its maximum of 50.
    const struct {
        const char *Name;
        TSpinRange Range;
    } spins[] = {
        {"SpinEdit1", {2, 20, 3}}, {"SpinEdit4", {0, 90, 10}}, {"SpinEdit2", {3, 50, 3}}, {"SpinEdit3", {3, 50, 50}}};
    for (const auto &[name, range] : spins) {
        const TSpinRange &actual = FindControl(name).Spin;
        EXPECT_EQ(actual.MinValue, range.MinValue) << name;
        EXPECT_EQ(actual.MaxValue, range.MaxValue) << name;
        EXPECT_EQ(actual.Value, range.Value) << name;
    }
}

TEST(FormDescription, TabVisitsTheControlsInTheWindowsOrder)
{
    // Frames take no stop of their own; their children appear at the frame's place, so GroupBox1
    // (5) puts its spin boxes between Edit1 (4) and ListBox1 (6), ordered by their own TabOrder,
    // which puts SpinEdit4 last although it sits highest.
    EXPECT_EQ(Names(TabChain()),
              (std::vector<std::string>{"RadioButton1", "RadioButton2", "RadioButton3", "Edit1", "SpinEdit1",
                                        "SpinEdit2", "SpinEdit3", "SpinEdit4", "ListBox1", "Button1", "Button2"}));
}

TEST(FormDescription, WindowChildrenAreCreatedFramesFirst)
{
    // Edit1 and ListBox1 are window children lying over Panel1 and GroupBox2, and each of those
    // frames comes before the control laid over it.
    EXPECT_EQ(Names(ChildrenOf("")),
              (std::vector<std::string>{"Label1", "Gauge1", "GroupBox2", "Panel1", "RadioGroup1", "RadioButton1",
                                        "RadioButton2", "RadioButton3", "Edit1", "GroupBox1", "ListBox1", "Button2"}));
    EXPECT_EQ(Names(ChildrenOf("Panel1")), (std::vector<std::string>{"Label2", "Label7", "Button1"}));
}

TEST(FormDescription, EveryParentComesBeforeItsChildrenAndNamesAreUnique)
{
    std::set<std::string_view> seen;
    for (const TControlDescription &control : FormControls()) {
        if (!control.Parent.empty()) {
            // Checking against names already seen fails a parent listed after its child as well as
            // an unknown one.
            EXPECT_TRUE(seen.contains(control.Parent)) << control.Name;
        }
        EXPECT_TRUE(seen.insert(control.Name).second) << control.Name;
    }
    // 24 is the number of rows in the control table.
    EXPECT_EQ(seen.size(), 24u);
}

TEST(FormDescription, WindowChildrenLieInsideTheLayout)
{
    for (const TControlDescription *control : ChildrenOf("")) {
        // Only window children are checked, because nested bounds are in the parent's coordinates:
        // Label3's top of 24 lies inside GroupBox1.
        EXPECT_LE(control->Bounds.Left + control->Bounds.Width, kClientWidth) << control->Name;
        EXPECT_LE(control->Bounds.Top + control->Bounds.Height, kClientHeight) << control->Name;
    }
}

// The dictionary table is the one source of the radio captions, and the
// build copies every list it names next to the programs.
TEST(FormDescription, RadioButtonsFollowTheDictionaryTable)
{
    int radios = 0;
    for (const TControlDescription &control : FormControls()) {
        if (control.Kind != TControlKind::RadioButton)
            continue;
        // Dictionary indexes kDictionaries; the assertions end the test before an out-of-range
        // index is used.
        ASSERT_GE(control.Dictionary, 0);
        ASSERT_LT(control.Dictionary, static_cast<int>(kDictionaries.size()));
        const TDictionaryInfo &info = kDictionaries[static_cast<std::size_t>(control.Dictionary)];
        EXPECT_EQ(control.Caption, info.RadioCaption);
        // The caption must hold the grouped count followed by " szó", e.g. "33 600 szó" for 33600.
        EXPECT_NE(control.Caption.find(GroupedCount(info.NominalWordCount) + " szó"), std::string_view::npos)
            << control.Caption;
        // Radio buttons must come in dictionary order, numbered 0, 1, 2 with no gaps, so each
        // dictionary has exactly one button.
        EXPECT_EQ(control.Dictionary, radios++) << "radio buttons in the table's order";
    }
    EXPECT_EQ(radios, static_cast<int>(kDictionaries.size()));
    EXPECT_EQ(FindControl("RadioButton2").Dictionary, kDefaultDictionary);
}

// A row of the table is a radio button in the group, below the one before,
// and the window's look-up finds its list by it.
TEST(FormDescription, EachRowOfTheTableIsARadioButtonThatChoosesIt)
{
    const auto buttons = RadioButtons();
    ASSERT_EQ(buttons.size(), kDictionaries.size());
    const TBounds group = FindControl("RadioGroup1").Bounds;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TControlDescription &button = *buttons[i];
        std::string name = "RadioButton";
        name += std::to_string(i + 1);
        EXPECT_EQ(button.Name, name);
        EXPECT_EQ(button.Dictionary, static_cast<int>(i));
        EXPECT_EQ(button.Caption, kDictionaries[i].RadioCaption);
        EXPECT_EQ(button.Parent, "");
        // Inside the group's frame, below its caption.
        EXPECT_GE(button.Bounds.Left, group.Left) << button.Name;
        EXPECT_GT(button.Bounds.Top, group.Top) << button.Name;
        EXPECT_LE(button.Bounds.Left + button.Bounds.Width, group.Left + group.Width) << button.Name;
        EXPECT_LE(button.Bounds.Top + button.Bounds.Height, group.Top + group.Height) << button.Name;
        if (i > 0) {
            // Each button starts no higher than the bottom of the one before: 56 + 17 ≤ 80 and 80
            // + 17 ≤ 104.
            EXPECT_GE(button.Bounds.Top, buttons[i - 1]->Bounds.Top + buttons[i - 1]->Bounds.Height) << button.Name;
        }
        // The predicate says whether the named radio button is checked; with only this button
        // checked the look-up must give its row.
        EXPECT_EQ(CheckedDictionary([&](std::string_view name) { return name == button.Name; }), static_cast<int>(i));
    }
    // With no button checked the look-up falls back to the default dictionary.
    EXPECT_EQ(CheckedDictionary([](std::string_view) { return false; }), kDefaultDictionary);
}

TEST(FormDescription, TheBuildCopiesEveryListOfTheTable)
{
    for (const TDictionaryInfo &info : kDictionaries) {
        // Builds the program directory, "..", "bin" and the file name, joined by the directory's
        // trailing separator, so it holds for either slash.
        const std::string path =
            ProgramDirectory() + ".." + ProgramDirectory().back() + "bin" + ProgramDirectory().back() + info.FileName;
        EXPECT_TRUE(std::ifstream(path, std::ios::binary).good()) << path;
    }
}

TEST(FormDescription, MenuCaptionsMarkTheirAccessKeys)
{
    ASSERT_EQ(MenuItems().size(), 2u);
    EXPECT_EQ(MarkedCaption(MenuItems()[0]), "&Kilépés");
    EXPECT_EQ(MarkedCaption(MenuItems()[1]), "&Névjegy");
}
