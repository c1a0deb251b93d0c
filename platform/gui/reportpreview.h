#pragma once
// The modal preview of a prepared report: the sheets on screen, with the buttons the
// report's template asks for (print, zoom, full screen, thumbnails, page navigator, close).
// The sheets are only looked at: nothing in them can be edited.
#include "platform/report.h"

#include <QDialog>
#include <QPrinter>

class QComboBox;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QSpinBox;
class QToolButton;

namespace qv {

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const TReport& report, QWidget* parent = nullptr);

private:
    QWidget* MakeToolBar(const QStringList& wanted);
    QWidget* MakeNavigator(QWidget* bar);
    void MakeSheets();
    void FollowPages(int pages);
    void ChooseZoom(double zoom);

    void Paint(QPrinter* printer);
    void ZoomChosen(int index);
    void ToggleFullScreen();
    void ToggleThumbnails();
    void PreviewChanged();
    void FillThumbnails();

    const TReport& m_report;
    QPrinter m_printer;
    QPrintPreviewWidget* m_view = nullptr;
    QComboBox* m_zoom = nullptr;
    QListWidget* m_thumbnails = nullptr;
    QSpinBox* m_page = nullptr;
    QLabel* m_pageCount = nullptr;
    QToolButton* m_fullScreen = nullptr;
};

} // namespace qv
