#pragma once

#include "export/EditorLauncher.h"
#include "window/FormDescription.h"
#include "window/ProgramFolder.h"
#include "window/win32/Label.h"
#include "window/win32/Scale.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zengero {

class TGauge;
class TListBox;
class TPicture;
class TSpinEdit;

// The main window. Every control is a field named as the control; the
// controls hold all the state there is.
class TForm1 {
public:
    // `owner` is the application's window, which stands for the program on
    // the taskbar. The editor and the folder are seams, so that tests can
    // record what would be opened and give a folder of their own.
    explicit TForm1(HWND owner, TEditorLauncher &editor = SystemEditorLauncher(),
                    TProgramFolder programFolder = ProgramDirectory, int dpi = ScreenDpi());
    ~TForm1();
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND Handle() const { return handle_; }
    const TScale &Scale() const { return scale_; }
    HFONT Font() const { return font_; }

    // Shows the window at its place and size, the focus on the first control.
    void Show();

    // Keyboard handling of the window's own (Tab order, Enter, Escape);
    // true when the message needs no further dispatch.
    bool PreTranslateMessage(const MSG &message);

    // The window of a control of the description; for a numeric box its
    // edit box, which takes the focus. Labels are no windows: nullptr.
    HWND ControlHandle(std::string_view name) const;
    const TLabel &LabelOf(std::string_view name) const;

    HMENU MainMenu1 = nullptr;
    UINT Kilps1;
    UINT Nvjegy1;
    TLabel Label1;
    HWND RadioGroup1;
    HWND RadioButton1;
    HWND RadioButton2;
    HWND RadioButton3;
    HWND Edit1;
    HWND GroupBox1;
    TLabel Label3;
    std::unique_ptr<TSpinEdit> SpinEdit1;
    TLabel Label4;
    std::unique_ptr<TSpinEdit> SpinEdit2;
    TLabel Label5;
    std::unique_ptr<TSpinEdit> SpinEdit3;
    std::unique_ptr<TListBox> ListBox1;
    HWND Panel1;
    TLabel Label2;
    HWND GroupBox2;
    HWND Button1;
    HWND Button2;
    TLabel Label6;
    std::unique_ptr<TSpinEdit> SpinEdit4;
    std::unique_ptr<TGauge> Gauge1;
    TLabel Label7;
    std::unique_ptr<TPicture> Image1;

    void Kilps1Click(HWND sender);
    void Nvjegy1Click(HWND sender);
    void Button1Click(HWND sender);
    void Button2Click(HWND sender);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND CreateControl(const TControlDescription &control, HWND parent, int id);
    void CreateMenu();
    void Release();
    void BindFields();
    // What a screen reader hears of each control (Form1Accessibility.cpp).
    void DescribeControls();
    void PaintLabels(HWND parent, HDC dc, POINT origin) const;
    std::unique_ptr<TSpinEdit> &SpinField(std::string_view name);
    TLabel &LabelField(std::string_view name);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    bool MoveFocus(bool backwards);
    void FocusFirst();
    bool MoveAmongRadioButtons(HWND from, int step);
    std::vector<HWND> RadioButtons() const;
    void UpdateScrollBars();
    void ScrollTo(int bar, int position);

    TScale scale_;
    HFONT font_;
    // Captions too wide for their place even when widened.
    std::vector<HFONT> narrowFonts_;
    TEditorLauncher &editor_;
    TProgramFolder programFolder_;
    HWND handle_ = nullptr;
    HWND lastFocus_ = nullptr;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool updatingScrollBars_ = false;
    std::map<std::string_view, HWND, std::less<>> handles_;
};

} // namespace zengero
