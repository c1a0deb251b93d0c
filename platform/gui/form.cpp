#include "platform/gui/form.h"

#include "platform/dates.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cstdlib>
#include <xcb/xcb.h>

namespace qv {

namespace {

// The Motif window-manager hints: flags, functions, decorations, input mode, status.
constexpr quint32 kMwmHintsFunctions = 1u << 0;
constexpr quint32 kMwmHintsDecorations = 1u << 1;
constexpr quint32 kMwmFuncMove = 1u << 2;
constexpr quint32 kMwmDecorBorder = 1u << 1;
constexpr quint32 kMwmDecorTitle = 1u << 3;

// A fixed window asks for a border and a title bar without buttons or window menu, and to be
// moved only. Qt puts that in the functions field alone, and window managers that draw the
// buttons from the decorations field then show them all; so both fields are written, on X11,
// before the window is mapped. The calls come from the X library the platform plugin has
// loaded, so the program links nothing of X11 itself.
void AskForTitleWithoutButtons(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const auto resolve = [](const char* symbol) {
        return QLibrary::resolve(QStringLiteral("xcb"), 1, symbol);
    };
    static const auto intern =
        reinterpret_cast<decltype(&xcb_intern_atom)>(resolve("xcb_intern_atom"));
    static const auto reply =
        reinterpret_cast<decltype(&xcb_intern_atom_reply)>(resolve("xcb_intern_atom_reply"));
    static const auto change =
        reinterpret_cast<decltype(&xcb_change_property)>(resolve("xcb_change_property"));
    if (!intern || !reply || !change)
        return;
    xcb_connection_t* c = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = reply(c, intern(c, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return;
    const quint32 hints[5] = {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove,
                              kMwmDecorBorder | kMwmDecorTitle, 0, 0};
    change(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom, atom->atom, 32, 5,
           hints);
    std::free(atom);
}

} // namespace

void FormCreateDates() {
    SetDateSettings();
}

bool IsReturnKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

TForm::TForm(QWidget* owner) : QWidget(owner, owner ? Qt::Dialog : Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() {
    if (m_loop)
        m_loop->quit();
}

void TForm::SetFixedFrame(Placement placement) {
    const QSize client = size();
    m_fixed = true;
    m_placement = placement;
    setWindowFlags((parentWidget() ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(client);
}

void TForm::SetMaximizedFrame() {
    const QSize client = size();
    m_maximized = true;
    setWindowFlags((parentWidget() ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(client);
}

void TForm::SetGradient(const QColor& top, const QColor& bottom) {
    m_top = top;
    m_bottom = bottom;
    update();
}

void TForm::Watch(QWidget* control) {
    control->installEventFilter(this);
}

void TForm::SetFocusFrame(QWidget* box, QWidget* frame) {
    m_focusFrames.insert(box, frame);
    Watch(box);
}

void TForm::SetReturnOrder(const QList<QWidget*>& order, ReturnEnd end, ReturnKey key) {
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        m_returnSteps.insert(order[i], {order[i + 1], key});
        Watch(order[i]);
    }
    if (end == ReturnEnd::WrapsRound && order.size() > 1) {
        m_returnSteps.insert(order.last(), {order.first(), key});
        Watch(order.last());
    }
}

bool TForm::KeyPress(QWidget* control, QKeyEvent* e) {
    const auto step = m_returnSteps.constFind(control);
    if (step == m_returnSteps.cend() || !IsReturnKey(e))
        return KeyDown(control, e);
    const ReturnStep s = *step;
    s.next->setFocus();
    return s.key == ReturnKey::Swallowed;
}

void TForm::SetHandCursor(std::initializer_list<QWidget*> controls) {
    for (QWidget* c : controls)
        c->setCursor(Qt::PointingHandCursor);
}

void TForm::SetHint(QWidget* control, const QString& hint) {
    m_hints.insert(control, hint);
    control->installEventFilter(this);
}

void TForm::ClearHintOver(std::initializer_list<QWidget*> areas) {
    for (QWidget* a : areas) {
        m_clearers.insert(a);
        a->setMouseTracking(true);
        a->installEventFilter(this);
    }
}

void TForm::WatchLink(std::initializer_list<QWidget*> parts, LinkHandlers handlers) {
    for (QWidget* part : parts) {
        m_links.insert(part, handlers);
        part->setCursor(Qt::PointingHandCursor);
        part->installEventFilter(this);
    }
}

bool TForm::LinkEvent(QWidget* part, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() != Qt::LeftButton)
        return false;
    const LinkHandlers& h = m_links[part];
    if (e->type() == QEvent::MouseButtonPress) {
        m_linkPressed = part;
        h.down();
    } else {
        const bool click = m_linkPressed == part && part->rect().contains(me->position().toPoint());
        m_linkPressed = nullptr;
        h.up();
        if (click)
            h.click();
    }
    return true;
}

void TForm::Place() {
    const QWidget* owner = parentWidget();
    QRect area;
    if (m_placement == Placement::Owner && owner)
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void TForm::Show() {
    const bool onScreen = isVisible();
    if (m_maximized) {
        showMaximized();
    } else {
        if (m_fixed && !isVisible()) {
            Place();
            AskForTitleWithoutButtons(this);
        }
        show();
    }
    // A window being mapped comes up on top by itself; one already on screen is brought
    // forward.
    if (onScreen)
        raise();
    activateWindow();
}

void TForm::Hide() {
    hide();
}

void TForm::Close() {
    m_closingFromCode = true;
    close();
    m_closingFromCode = false;
}

void TForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_loop = &loop;
    Show();
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    hide();
}

void TForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TForm::closeEvent(QCloseEvent* e) {
    // A window without title-bar buttons closes only through its own buttons.
    if (m_fixed && !m_closingFromCode) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
    if (m_loop)
        m_loop->quit();
}

void TForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Some window managers offer a minimize button all the same. A fixed window has no task
    // bar entry to come back from, and a modal one would leave its owner blocked behind a
    // window nobody sees; so it comes straight back where it was.
    if (m_fixed && e->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (isVisible()) {
            raise();
            activateWindow();
        }
    }
}

void TForm::paintEvent(QPaintEvent* e) {
    if (m_top.isValid()) {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_top);
        g.setColorAt(1, m_bottom);
        p.fillRect(rect(), g);
    }
    QWidget::paintEvent(e);
}

void TForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    CentrePanel();
}

void TForm::CentrePanel() {
    if (auto* panel =
            findChild<QWidget*>(QStringLiteral("panContainer"), Qt::FindDirectChildrenOnly))
        panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
}

bool TForm::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && m_links.contains(w) && LinkEvent(w, e))
        return true;
    if (w) {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (QWidget* frame = m_focusFrames.value(w))
                frame->show();
            Enter(w);
            break;
        case QEvent::FocusOut:
            if (QWidget* frame = m_focusFrames.value(w))
                frame->hide();
            Exit(w);
            break;
        case QEvent::KeyPress:
            if (KeyPress(w, static_cast<QKeyEvent*>(e)))
                return true;
            break;
        case QEvent::KeyRelease:
            KeyUp(w, static_cast<QKeyEvent*>(e));
            break;
        case QEvent::Enter:
            if (m_strip && m_hints.contains(w))
                m_strip->setText(m_hints.value(w));
            break;
        case QEvent::MouseMove:
            // A move that a control under the pointer passed up to its parent is no move
            // over the background: only an area itself, or a clearing area inside it, clears.
            if (m_strip && m_clearers.contains(w)) {
                QWidget* under = w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
                if (!under || m_clearers.contains(under))
                    m_strip->clear();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace qv
