// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print dialog, with a preview, as a module of its own, which the
// program loads when it first prints (see Printing.h).
#include "export/PrintModule.h"

#include <QLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QtPlugin>

#include <algorithm>

namespace {

// Qt opens the preview at two thirds of the screen, where on a small screen
// the toolbar no longer fits and its print button hides behind its "»".
// Wide enough for the whole toolbar, and as tall as leaves the window's frame
// room on the screen, for a larger page.
void SizeToShowTheWholeToolbar(QPrintPreviewDialog& preview)
{
    const auto* toolbar = preview.findChild<QToolBar*>();
    if (toolbar == nullptr || preview.layout() == nullptr)
        return;
    const QMargins margins = preview.layout()->contentsMargins();
    const QRect room = preview.screen()->availableGeometry();
    constexpr int FrameAllowance = 40;
    const int width = std::min(room.width() - FrameAllowance / 2,
                               std::max(preview.width(), toolbar->sizeHint().width() + margins.left() + margins.right()));
    const int height = std::max(preview.height(), room.height() - FrameAllowance);
    preview.resize(width, height);
}

class TPrintDialog : public QObject, public TPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NodaliaPrintModuleIid)
    Q_INTERFACES(TPrintModule)

public:
    void PrintWithPreview(QWidget* parent, const TPrintJob& job) const override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(job.Title);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPrintPreviewDialog preview(&printer, parent);
        preview.setObjectName(QStringLiteral("PrintPreview"));
        SizeToShowTheWholeToolbar(preview);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&job](QPrinter* target) {
            QPainter painter(target);
            job.Paint(painter, *target);
        });
        preview.exec();
    }
};

}  // namespace

#include "PrintModule.moc"
