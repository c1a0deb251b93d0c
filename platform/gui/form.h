#pragma once
// The base of every window: creation, show and close handlers, the two frames the program
// uses, the modal loop of one-use windows, a gradient background and a centred panel.
#include <QColor>
#include <QWidget>
#include <functional>

#include <QHash>
#include <QList>
#include <QSet>

class QEventLoop;
class QKeyEvent;
class QLabel;

namespace qv {

// Sets the process-wide date settings; what most windows do when created.
void FormCreateDates();

// Return or Enter, from either part of the keyboard.
bool IsReturnKey(const QKeyEvent* e);

class TForm : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Screen, Owner };

    explicit TForm(QWidget* owner = nullptr);
    ~TForm() override;

    void Show();
    void Hide();
    // Runs the close handler; a main window is then hidden, a modal one ends its loop.
    void Close();
    // Shows the window modally and returns when it closes.
    void ShowModal();
    bool IsModalRunning() const { return m_loop != nullptr; }

protected:
    // A window without title-bar buttons, fixed at the size its layout gives: it closes only
    // through its own buttons, and a minimize it did not offer brings it straight back.
    void SetFixedFrame(Placement placement);
    // A window shown maximized with the standard title-bar buttons; restored, it has the size
    // its layout gives.
    void SetMaximizedFrame();
    void SetGradient(const QColor& top, const QColor& bottom);
    // Routes focus and key events of a control to Enter / Exit / KeyDown / KeyUp.
    void Watch(QWidget* control);

    // The yellow frame behind a box shows while the box has the focus (before Enter runs)
    // and hides when it loses it (before Exit runs). The box is watched.
    void SetFocusFrame(QWidget* box, QWidget* frame);

    // Return (or Enter) in a control of the order moves the focus on to the next one, before
    // KeyDown sees the key; from the last it wraps round to the first or leads nowhere. Some
    // windows leave the key to the box as well, others keep it from it.
    enum class ReturnEnd { Stops, WrapsRound };
    enum class ReturnKey { ToBox, Swallowed };
    void SetReturnOrder(const QList<QWidget*>& order, ReturnEnd end, ReturnKey key);

    static void SetHandCursor(std::initializer_list<QWidget*> controls);

    // Status-strip hints: the pointer over a control with a hint writes it into the strip;
    // the pointer moving over one of the clearing areas empties the strip; anything else
    // leaves it as it is.
    void SetHintStrip(QLabel* strip) { m_strip = strip; }
    void SetHint(QWidget* control, const QString& hint);
    void ClearHintOver(std::initializer_list<QWidget*> areas);

    // A text link and the icon beside it act as one link: the left button going down on
    // either runs down, coming up runs up, and coming up over the part it went down on
    // runs click as well.
    struct LinkHandlers {
        std::function<void()> down, up, click;
    };
    void WatchLink(std::initializer_list<QWidget*> parts, LinkHandlers handlers);

    virtual void FormShow() {}
    virtual void FormClose() {}
    virtual void Enter(QWidget*) {}
    virtual void Exit(QWidget*) {}
    // Returns true when the key is consumed.
    virtual bool KeyDown(QWidget*, QKeyEvent*) { return false; }
    virtual void KeyUp(QWidget*, QKeyEvent*) {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CentrePanel();
    void Place();

    QEventLoop* m_loop = nullptr;
    bool m_fixed = false;
    bool m_maximized = false;
    bool m_closingFromCode = false;
    Placement m_placement = Placement::Screen;
    QColor m_top, m_bottom;
    QLabel* m_strip = nullptr;
    QHash<QWidget*, QString> m_hints;
    QSet<QWidget*> m_clearers;
    QHash<QWidget*, LinkHandlers> m_links;
    QWidget* m_linkPressed = nullptr;
    bool LinkEvent(QWidget* part, QEvent* e);

    QHash<QWidget*, QWidget*> m_focusFrames; // box -> its frame
    struct ReturnStep {
        QWidget* next;
        ReturnKey key;
    };
    QHash<QWidget*, ReturnStep> m_returnSteps; // control -> where Return takes the focus
    // Returns true when the key is kept from the control.
    bool KeyPress(QWidget* control, QKeyEvent* e);
};

// Opens a one-use window: a new instance owned by the caller's window, handed what the
// caller sets up, shown modally and freed when it closes. Nothing is read back from it.
template <class Window, class Setup> void OpenModal(QWidget* owner, Setup&& setup) {
    Window w(owner);
    setup(w);
    w.ShowModal();
}

template <class Window> void OpenModal(QWidget* owner) {
    OpenModal<Window>(owner, [](Window&) {});
}

} // namespace qv
