#pragma once

#include "export/EditorLauncher.h"
#include "search/Dictionaries.h"
#include "window/FormDescription.h"
#include "window/ProgramFolder.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollArea;

namespace zengero {

class TAnnouncement;
class TGauge;
class TListBox;
class TPicture;
class TRadioButton;
class TSpinEdit;

// The main window. Every control is a field named as the control, and its
// objectName is the same name. The controls hold all the state there is.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The layout's extent in pixels: controls keep their places and sizes,
    // and a smaller window scrolls.
    static constexpr QSize kClientExtent{kClientWidth, kClientHeight};
    static constexpr QPoint kPosition{kWindowBounds.Left, kWindowBounds.Top};
    static constexpr QSize kOuterSize{kWindowBounds.Width, kWindowBounds.Height};

    // The editor and the folder are seams, so that tests can record what
    // would be opened and give a folder of their own.
    explicit TForm1(TEditorLauncher &editor = SystemEditorLauncher(), TProgramFolder programFolder = ProgramDirectory,
                    QWidget *parent = nullptr);

    QMenuBar *MainMenu1;
    QAction *Kilps1;
    QAction *Nvjegy1;
    QLabel *Label1;
    QGroupBox *RadioGroup1;
    TRadioButton *RadioButton1;
    TRadioButton *RadioButton2;
    TRadioButton *RadioButton3;
    QLineEdit *Edit1;
    QGroupBox *GroupBox1;
    QLabel *Label3;
    TSpinEdit *SpinEdit1;
    QLabel *Label4;
    TSpinEdit *SpinEdit2;
    QLabel *Label5;
    TSpinEdit *SpinEdit3;
    TListBox *ListBox1;
    QFrame *Panel1;
    QLabel *Label2;
    QGroupBox *GroupBox2;
    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *Label6;
    TSpinEdit *SpinEdit4;
    TGauge *Gauge1;
    QLabel *Label7;
    TPicture *Image1;

    void Kilps1Click(QObject *sender);
    void Nvjegy1Click(QObject *sender);
    void Button1Click(QObject *sender);
    void Button2Click(QObject *sender);

    QScrollArea *ScrollBox() const { return scrollBox_; }
    // What a screen reader says when a search ends.
    TAnnouncement *Announcement() const { return announcement_; }

private:
    void CreateControls(QWidget *client);
    QWidget *CreateControl(const TControlDescription &control, QWidget *parent);
    template <class Control> void Bind(Control *&field, const char *name);
    void CreateMenu();
    void SetTabOrder();
    void FocusFirst();
    void BindEvents();
    void LeaveMenuBar();

    TEditorLauncher &editor_;
    TProgramFolder programFolder_;
    QScrollArea *scrollBox_;
    TAnnouncement *announcement_;
    // The control that last had the focus, outside the menu bar.
    QPointer<QWidget> lastControl_;
};

} // namespace zengero
