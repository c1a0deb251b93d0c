/*
 * Shows a prepared report in a modal dialog, around a print-preview widget that draws on a
 * screen-resolution printer set up like the real one. The widget asks for its sheets through
 * paintRequested, and Paint answers with the same rendering used for printing. The tool bar is
 * built from the button names in the report's template. The page spin box, the thumbnail list and
 * the view are kept in step: the first two move the view, and PreviewChanged moves them back. The
 * constructor builds the bar, then the sheets, and only then wires page following and zoom,
 * because both need every widget in place.
 */
#include "platform/gui/reportpreview.h"

#include "platform/gui/reportoutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The thumbnail width in pixels: icons are 110×165, and the list is 40 pixels wider than they are.
constexpr int kThumbnailWidth = 110;

struct ZoomChoice {
    const char* text;
    double factor; // 0: fit to width, -1: whole page
};
// ChooseZoom's default index 2 depends on this order, and ZoomChosen treats factors 0 and -1 as
// modes rather than scales.
constexpr ZoomChoice kZooms[] = {
    {"50%", 0.5},  {"75%", 0.75},           {"100%", 1.0},         {"150%", 1.5},
    {"200%", 2.0}, {"Larghezza pagina", 0}, {"Pagina intera", -1},
};

// The desktop theme's icon when there is one, else the given picture or the style's own.
QToolButton* Button(QWidget* parent, const QString& name, const QString& text,
                    QStyle::StandardPixmap icon, const char* themeIcon = nullptr,
                    const char* picture = nullptr) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    // A given picture path wins over the style's standard icon, and a theme icon, when the theme
    // has one, wins over both.
    const QIcon fallback =
        picture ? QIcon(QString::fromLatin1(picture)) : parent->style()->standardIcon(icon);
    b->setIcon(themeIcon ? QIcon::fromTheme(QString::fromLatin1(themeIcon), fallback) : fallback);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

} // namespace

ReportPreview::ReportPreview(const TReport& report, QWidget* parent)
    : QDialog(parent), m_report(report), m_printer(QPrinter::ScreenResolution) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The preview gets the same paper and orientation the print uses.
    SetUpPrinter(m_printer, report);

    // The bar is made before MakeSheets, so m_view is still null while the bar's lambdas are
    // connected; they read it only when clicked.
    QWidget* bar = MakeToolBar(report.preview.buttons);
    MakeSheets();
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(m_thumbnails);
    body->addWidget(m_view, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addLayout(body, 1);

    // This needs both m_page and m_thumbnails, so it comes after the bar and the sheets.
    FollowPages(int(report.PreparedPages().size()));
    // This calls ZoomChosen at once, so the view must already exist.
    ChooseZoom(report.preview.zoom);
    // The resize gives the size the window returns to when it leaves the maximized state.
    resize(1000, 760);
    setWindowState(Qt::WindowMaximized);
}

// The bar above the sheets; only the buttons the template names are shown.
QWidget* ReportPreview::MakeToolBar(const QStringList& wanted) {
    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);

    auto* print = Button(bar, QStringLiteral("Print"), QStringLiteral("Stampa"),
                         QStyle::SP_DialogSaveButton, "document-print", ":/img/stampa_icona.png");
    // Printing goes through PrintReport, and so through whatever back end is installed.
    connect(print, &QToolButton::clicked, this, [this] { PrintReport(m_report, this); });
    barLayout->addWidget(print);

    auto* zoom = new QWidget(bar);
    zoom->setObjectName(QStringLiteral("Zoom"));
    auto* zoomLayout = new QHBoxLayout(zoom);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    zoomLayout->addWidget(new QLabel(QStringLiteral("Zoom:"), zoom));
    m_zoom = new QComboBox(zoom);
    // Combo indexes match kZooms indexes, which ZoomChosen relies on.
    for (const ZoomChoice& z : kZooms)
        m_zoom->addItem(QString::fromUtf8(z.text));
    zoomLayout->addWidget(m_zoom);
    barLayout->addWidget(zoom);

    m_fullScreen = Button(bar, QStringLiteral("FullScreen"), QStringLiteral("Schermo intero"),
                          QStyle::SP_TitleBarMaxButton, "view-fullscreen");
    // The button is checkable, and ToggleFullScreen sets its checked state from the real window
    // state after each toggle.
    m_fullScreen->setCheckable(true);
    connect(m_fullScreen, &QToolButton::clicked, this, &ReportPreview::ToggleFullScreen);
    barLayout->addWidget(m_fullScreen);

    auto* thumbnails = Button(bar, QStringLiteral("Thumbnails"), QStringLiteral("Miniature"),
                              QStyle::SP_FileDialogListView);
    thumbnails->setCheckable(true);
    connect(thumbnails, &QToolButton::clicked, this, &ReportPreview::ToggleThumbnails);
    barLayout->addWidget(thumbnails);

    QWidget* navigator = MakeNavigator(bar);
    barLayout->addWidget(navigator);
    barLayout->addStretch(1);

    auto* close = Button(bar, QStringLiteral("Close"), QStringLiteral("Chiudi"),
                         QStyle::SP_DialogCloseButton);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    barLayout->addWidget(close);

    // Visibility follows object names, so those names must match the template's button names.
    // Hidden widgets still exist and stay connected.
    for (QWidget* w :
         std::initializer_list<QWidget*>{print, zoom, m_fullScreen, thumbnails, navigator, close})
        w->setVisible(wanted.contains(w->objectName()));
    return bar;
}

// First, previous, the page number and the count, next, last.
QWidget* ReportPreview::MakeNavigator(QWidget* bar) {
    auto* navigator = new QWidget(bar);
    navigator->setObjectName(QStringLiteral("Navigator"));
    auto* navLayout = new QHBoxLayout(navigator);
    navLayout->setContentsMargins(0, 0, 0, 0);
    auto* firstPage =
        Button(navigator, QStringLiteral("FirstPage"), QString(), QStyle::SP_MediaSkipBackward);
    auto* previousPage =
        Button(navigator, QStringLiteral("PreviousPage"), QString(), QStyle::SP_MediaSeekBackward);
    m_page = new QSpinBox(navigator);
    m_pageCount = new QLabel(navigator);
    auto* nextPage =
        Button(navigator, QStringLiteral("NextPage"), QString(), QStyle::SP_MediaSeekForward);
    auto* lastPage =
        Button(navigator, QStringLiteral("LastPage"), QString(), QStyle::SP_MediaSkipForward);
    firstPage->setToolTip(QStringLiteral("Prima pagina"));
    previousPage->setToolTip(QStringLiteral("Pagina precedente"));
    nextPage->setToolTip(QStringLiteral("Pagina successiva"));
    lastPage->setToolTip(QStringLiteral("Ultima pagina"));
    for (QWidget* w : std::initializer_list<QWidget*>{firstPage, previousPage, m_page, m_pageCount,
                                                      nextPage, lastPage})
        navLayout->addWidget(w);
    // The buttons act on the sheets' view, made after the bar.
    connect(firstPage, &QToolButton::clicked, this, [this] { m_view->setCurrentPage(1); });
    connect(previousPage, &QToolButton::clicked, this,
            [this] { m_view->setCurrentPage(std::max(1, m_view->currentPage() - 1)); });
    connect(nextPage, &QToolButton::clicked, this, [this] {
        m_view->setCurrentPage(std::min(m_view->pageCount(), m_view->currentPage() + 1));
    });
    connect(lastPage, &QToolButton::clicked, this,
            [this] { m_view->setCurrentPage(m_view->pageCount()); });
    return navigator;
}

// The thumbnails, hidden until asked for, and the view of the sheets.
void ReportPreview::MakeSheets() {
    m_thumbnails = new QListWidget(this);
    m_thumbnails->setObjectName(QStringLiteral("ThumbnailList"));
    m_thumbnails->setViewMode(QListView::IconMode);
    m_thumbnails->setFlow(QListView::TopToBottom);
    m_thumbnails->setMovement(QListView::Static);
    // The icon box has a 2:3 width-to-height ratio, 110×165, which fits a portrait sheet.
    m_thumbnails->setIconSize(QSize(kThumbnailWidth, kThumbnailWidth * 3 / 2));
    m_thumbnails->setFixedWidth(kThumbnailWidth + 40);
    m_thumbnails->hide();

    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("PreviewView"));
    // The view asks for its sheets to be drawn on its printer whenever it needs them, and Paint
    // draws them.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::Paint);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::PreviewChanged);
}

// The page number and the thumbnails move the view; the view moves them back
// (PreviewChanged). The range is set before the number is followed, so setting it moves
// nothing.
void ReportPreview::FollowPages(int pages) {
    // With no pages the range is 0 to 0, which shows "di 0"; with 5 pages it is 1 to 5.
    m_page->setRange(pages > 0 ? 1 : 0, pages);
    m_pageCount->setText(QStringLiteral("di %1").arg(pages));
    connect(m_page, &QSpinBox::valueChanged, this, [this](int n) {
        // Comparing with the view's page skips the call when PreviewChanged set the spin box
        // itself, so the two do not loop.
        if (n >= 1 && n != m_view->currentPage())
            m_view->setCurrentPage(n);
    });
    connect(m_thumbnails, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row 0 is page 1; a row of -1 means no row is selected.
        if (row >= 0)
            m_view->setCurrentPage(row + 1);
    });
}

// The template's zoom when it is one of the choices, else 100%.
void ReportPreview::ChooseZoom(double zoom) {
    // The template's zoom is compared exactly, so only a value that equals one of the factors,
    // such as 0.75, is picked.
    int initial = 2; // 100%
    for (int i = 0; i < int(std::size(kZooms)); ++i)
        if (kZooms[i].factor == zoom)
            initial = i;
    m_zoom->setCurrentIndex(initial);
    // Connecting after setCurrentIndex keeps the initial index from firing ZoomChosen; the direct
    // call then applies it once.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &ReportPreview::ZoomChosen);
    ZoomChosen(initial);
}

void ReportPreview::Paint(QPrinter* printer) {
    // The printer passed in is the view's own m_printer, so RenderReport uses its page range and
    // resolution.
    RenderReport(*printer, m_report);
}

void ReportPreview::ZoomChosen(int index) {
    // The combo reports -1 when it has no current item.
    if (index < 0 || index >= int(std::size(kZooms)))
        return;
    const double f = kZooms[index].factor;
    if (f > 0) {
        // The custom zoom mode is set first so the view keeps the factor instead of refitting.
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(f);
    } else if (f == 0) {
        m_view->fitToWidth();
    } else {
        m_view->fitInView();
    }
}

void ReportPreview::ToggleFullScreen() {
    if (isFullScreen())
        showMaximized();
    else
        showFullScreen();
    m_fullScreen->setChecked(isFullScreen());
}

void ReportPreview::ToggleThumbnails() {
    // Thumbnails are drawn on first show. With no pages the count stays 0, so each toggle tries
    // again and adds nothing.
    if (m_thumbnails->count() == 0)
        FillThumbnails();
    m_thumbnails->setVisible(!m_thumbnails->isVisible());
}

void ReportPreview::FillThumbnails() {
    int n = 0;
    for (const PreparedPage& page : m_report.PreparedPages()) {
        // k is 110 pixels over the paper width in report units. The height is then 110×297/210 for
        // A4, which is about 155 pixels, since the unit factor cancels out.
        const double k = kThumbnailWidth / (page.paperWidth * kUnitsPerMm);
        QImage image(kThumbnailWidth, int(page.paperHeight * kUnitsPerMm * k),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            RenderPage(p, page, k);
            p.setPen(Qt::gray);
            // The border is inset by one pixel so its right and bottom edges fall inside the
            // image.
            p.drawRect(image.rect().adjusted(0, 0, -1, -1));
        }
        m_thumbnails->addItem(
            new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(++n)));
    }
}

void ReportPreview::PreviewChanged() {
    const int current = m_view->currentPage();
    // Values below 1 are left alone, keeping the spin box within its range.
    if (current >= 1 && m_page->value() != current)
        m_page->setValue(current);
    // While the thumbnails are not yet drawn their count is 0, so no row is selected.
    if (m_thumbnails->count() >= current && current >= 1 &&
        m_thumbnails->currentRow() != current - 1)
        m_thumbnails->setCurrentRow(current - 1);
}

} // namespace qv
